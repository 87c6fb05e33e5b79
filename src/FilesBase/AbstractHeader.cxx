#include "AbstractHeader.h"

using namespace pelio;

AbstractHeader::~AbstractHeader() = default;
