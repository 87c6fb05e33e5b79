#include "LogHandler.h"

using namespace pelio;

LogHandler::~LogHandler() = default;

AString LogHandler::toString() const
{
    return "LogHandler";
}
