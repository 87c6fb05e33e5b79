#include "PelioUndoStack.h"

#include "PelioLogger.h"
#include "PelioUndoCommand.h"

using namespace pelio;

PelioUndoStack::PelioUndoStack() = default;

PelioUndoStack::~PelioUndoStack()
{
    clear();
}

void PelioUndoStack::clear()
{
    for (PelioUndoCommand* c : m_undoStack) {
        delete c;
    }
    m_undoStack.clear();
    m_undoStackIndex = 0;
}

int32_t PelioUndoStack::count() const
{
    return int32_t(m_undoStack.size());
}

bool PelioUndoStack::canUndo() const
{
    return !m_undoStack.empty() && m_undoStackIndex > 0;
}

bool PelioUndoStack::canRedo() const
{
    return !m_undoStack.empty() && m_undoStackIndex < count();
}

AString PelioUndoStack::undoText() const
{
    if (!canUndo()) {
        return AString();
    }
    return m_undoStack[size_t(m_undoStackIndex - 1)]->getDescription();
}

AString PelioUndoStack::redoText() const
{
    if (!canRedo()) {
        return AString();
    }
    return m_undoStack[size_t(m_undoStackIndex)]->getDescription();
}

const PelioUndoCommand* PelioUndoStack::command(int32_t position) const
{
    if (position < 0 || position >= count()) {
        PelioLogWarning("PelioUndoStack::command() called with invalid index=" + AString::number(position));
        return nullptr;
    }
    return m_undoStack[size_t(position)];
}

void PelioUndoStack::deleteCommandAtIndex(int32_t position)
{
    if (position < 0 || position >= count()) {
        PelioLogWarning("PelioUndoStack::command() called with invalid index=" + AString::number(position));
        return;
    }
    delete m_undoStack[size_t(position)];
    m_undoStack.erase(m_undoStack.begin() + position);
    // Keep the same next command to redo and the index within the stack.
    if (position < m_undoStackIndex) {
        --m_undoStackIndex;
    }
}

void PelioUndoStack::push(PelioUndoCommand* command)
{
    if (command == nullptr) {
        return;
    }
    // Undone edits can no longer be redone once a new edit arrives.
    while (count() > m_undoStackIndex) {
        delete m_undoStack.back();
        m_undoStack.pop_back();
    }

    if (command->isMergeEnabled() && !m_undoStack.empty()) {
        if (m_undoStack.back()->mergeWith(command)) {
            delete command;
            return;
        }
    }

    m_undoStack.push_back(command);

    if (m_undoLimit > 0) {
        while (count() > m_undoLimit) {
            delete m_undoStack.front();
            m_undoStack.pop_front();
        }
    }
    m_undoStackIndex = count();
}

bool PelioUndoStack::pushAndRedo(PelioUndoCommand* command, int32_t windowIndex, AString& errorMessageOut)
{
    errorMessageOut.clear();
    if (command == nullptr) {
        return false;
    }
    command->setWindowIndex(windowIndex);
    const bool result = command->redo(errorMessageOut);
    command->setWindowIndex(-1);
    push(command);
    return result;
}

bool PelioUndoStack::redoInWindow(int32_t windowIndex, AString& errorMessageOut)
{
    errorMessageOut.clear();
    if (m_undoStack.empty()) {
        errorMessageOut = "No command to redo.";
        return false;
    }
    if (m_undoStackIndex >= count()) {
        return true;
    }
    PelioUndoCommand* command = m_undoStack[size_t(m_undoStackIndex)];
    command->setWindowIndex(windowIndex);
    const bool result = redoCommand(command, errorMessageOut);
    command->setWindowIndex(-1);
    ++m_undoStackIndex;
    return result;
}

bool PelioUndoStack::redo(AString& errorMessageOut)
{
    return redoInWindow(-1, errorMessageOut);
}

bool PelioUndoStack::undoInWindow(int32_t windowIndex, AString& errorMessageOut)
{
    errorMessageOut.clear();
    if (m_undoStack.empty()) {
        errorMessageOut = "No command to undo.";
        return false;
    }
    if (m_undoStackIndex <= 0) {
        return true;
    }
    --m_undoStackIndex;
    PelioUndoCommand* command = m_undoStack[size_t(m_undoStackIndex)];
    command->setWindowIndex(windowIndex);
    const bool result = undoCommand(command, errorMessageOut);
    command->setWindowIndex(-1);
    return result;
}

bool PelioUndoStack::undo(AString& errorMessageOut)
{
    return undoInWindow(-1, errorMessageOut);
}

bool PelioUndoStack::undoAll(AString& errorMessageOut)
{
    bool result = true;
    while (!m_undoStack.empty() && m_undoStackIndex > 0) {
        AString message;
        if (!undo(message)) {
            errorMessageOut.appendWithNewLine(message);
            result = false;
        }
    }
    return result;
}

void PelioUndoStack::setUndoLimit(int32_t undoLimit)
{
    if (!m_undoStack.empty()) {
        PelioLogWarning("PelioUndoStack::setUndoLimit() called while undo stack contains elements.  New undo limit "
                        "ignored.");
        return;
    }
    if (undoLimit < 0) {
        PelioLogWarning("PelioUndoStack::setUndoLimit() called with invalid value=" + AString::number(undoLimit));
        return;
    }
    m_undoLimit = undoLimit;
}

bool PelioUndoStack::redoCommand(PelioUndoCommand* command, AString& errorMessageOut)
{
    return command->redo(errorMessageOut);
}

bool PelioUndoStack::undoCommand(PelioUndoCommand* command, AString& errorMessageOut)
{
    return command->undo(errorMessageOut);
}
