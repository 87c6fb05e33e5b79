#include "PelioLogger.h"

using namespace pelio;

Logger* PelioLogger::logger = nullptr;
