#include "PelioUndoCommand.h"

#include "PelioLogger.h"

using namespace pelio;

PelioUndoCommand::PelioUndoCommand() = default;

PelioUndoCommand::~PelioUndoCommand() = default;

bool PelioUndoCommand::mergeWith(const PelioUndoCommand* /*command*/)
{
    PelioLogWarning("The default implementation of PelioUndoCommand::mergeWith() was called and this should never "
                    "happened.  This method should have been overriden by its sub class.");
    return false;
}
