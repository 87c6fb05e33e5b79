#include <gtest/gtest.h>

#include <memory>

#include "LogManager.h"
#include "PelioLogger.h"
#include "PelioUndoCommand.h"
#include "PelioUndoStack.h"

using namespace pelio;

namespace {

/// Shared record of what the commands did.
struct Journal
{
    int value = 0;
    int alive = 0;
    std::vector<int> windowIndices;
};

/// Adds an amount to the journal's value; can be made to fail and to merge.
class AddCommand : public PelioUndoCommand
{
public:
    AddCommand(Journal* journal, int amount, const AString& description = "") : m_amount(amount), m_journal(journal)
    {
        ++m_journal->alive;
        setDescription(description);
    }
    ~AddCommand() override { --m_journal->alive; }

    bool redo(AString& errorMessageOut) override
    {
        m_journal->windowIndices.push_back(getWindowIndex());
        if (m_failRedo) {
            errorMessageOut = "redo failed " + AString::number(m_amount);
            return false;
        }
        m_journal->value += m_amount;
        return true;
    }
    bool undo(AString& errorMessageOut) override
    {
        m_journal->windowIndices.push_back(getWindowIndex());
        if (m_failUndo) {
            errorMessageOut = "undo failed " + AString::number(m_amount);
            return false;
        }
        m_journal->value -= m_amount;
        return true;
    }

    int m_amount;
    bool m_failRedo = false;
    bool m_failUndo = false;

protected:
    Journal* m_journal;
};

class MergingAddCommand : public AddCommand
{
public:
    using AddCommand::AddCommand;
    bool mergeWith(const PelioUndoCommand* command) override
    {
        const auto* other = dynamic_cast<const AddCommand*>(command);
        if (other == nullptr) {
            return false;
        }
        m_amount += other->m_amount;
        return true;
    }
};

void pushExecuted(PelioUndoStack& stack, AddCommand* command)
{
    AString error;
    command->redo(error);
    stack.push(command);
}

} // namespace

TEST(PelioUndoStack, UndoRedoAndTexts)
{
    Journal j;
    {
        PelioUndoStack stack;
        EXPECT_FALSE(stack.canUndo());
        EXPECT_FALSE(stack.canRedo());
        EXPECT_EQ(stack.undoText(), "");

        AString error;
        EXPECT_TRUE(stack.pushAndRedo(new AddCommand(&j, 1, "one"), 3, error));
        EXPECT_TRUE(stack.pushAndRedo(new AddCommand(&j, 10, "ten"), 4, error));
        EXPECT_EQ(j.value, 11);
        EXPECT_EQ(stack.count(), 2);
        EXPECT_EQ(stack.index(), 2);
        EXPECT_EQ(stack.undoText(), "ten");
        EXPECT_EQ(stack.redoText(), "");

        EXPECT_TRUE(stack.undoInWindow(7, error));
        EXPECT_EQ(j.value, 1);
        EXPECT_EQ(stack.undoText(), "one");
        EXPECT_EQ(stack.redoText(), "ten");
        EXPECT_TRUE(stack.redo(error));
        EXPECT_EQ(j.value, 11);

        // Window index is visible only while the stack runs the command.
        EXPECT_EQ(j.windowIndices, (std::vector<int>{3, 4, 7, -1}));
        EXPECT_EQ(stack.command(0)->getWindowIndex(), -1);

        // Everything applied: redo succeeds and does nothing.
        error = "stale";
        EXPECT_TRUE(stack.redo(error));
        EXPECT_EQ(error, "");
        EXPECT_EQ(stack.index(), 2);

        EXPECT_TRUE(stack.undoAll(error));
        EXPECT_EQ(j.value, 0);
        EXPECT_EQ(stack.index(), 0);
        EXPECT_TRUE(stack.undo(error)); // nothing left to undo
        EXPECT_EQ(stack.index(), 0);
    }
    EXPECT_EQ(j.alive, 0);
}

TEST(PelioUndoStack, EmptyStackMessages)
{
    PelioUndoStack stack;
    AString error;
    EXPECT_FALSE(stack.redo(error));
    EXPECT_EQ(error, "No command to redo.");
    EXPECT_FALSE(stack.undo(error));
    EXPECT_EQ(error, "No command to undo.");
}

TEST(PelioUndoStack, PushDiscardsUndoneCommands)
{
    Journal j;
    PelioUndoStack stack;
    for (int i = 1; i <= 3; ++i) {
        pushExecuted(stack, new AddCommand(&j, i, AString::number(i)));
    }
    AString error;
    stack.undo(error);
    stack.undo(error);
    EXPECT_EQ(j.alive, 3);
    pushExecuted(stack, new AddCommand(&j, 4, "4"));
    EXPECT_EQ(stack.count(), 2);
    EXPECT_EQ(stack.index(), 2);
    EXPECT_EQ(j.alive, 2);
    EXPECT_EQ(stack.command(1)->getDescription(), "4");
    EXPECT_FALSE(stack.canRedo());
}

TEST(PelioUndoStack, UndoLimit)
{
    Journal j;
    PelioUndoStack stack;
    stack.setUndoLimit(2);
    for (int i = 1; i <= 3; ++i) {
        pushExecuted(stack, new AddCommand(&j, i, AString::number(i)));
    }
    EXPECT_EQ(stack.count(), 2);
    EXPECT_EQ(stack.index(), 2);
    EXPECT_EQ(j.alive, 2);
    EXPECT_EQ(stack.command(0)->getDescription(), "2");

    // Clearing keeps the limit.
    stack.clear();
    EXPECT_EQ(j.alive, 0);
    EXPECT_EQ(stack.undoLimit(), 2);
}

TEST(PelioUndoStack, MergeIntoPrevious)
{
    Journal j;
    PelioUndoStack stack;
    pushExecuted(stack, new MergingAddCommand(&j, 1));
    auto* second = new AddCommand(&j, 5);
    second->setMergeEnabled(true);
    pushExecuted(stack, second);
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(j.alive, 1);

    AString error;
    EXPECT_TRUE(stack.undo(error));
    EXPECT_EQ(j.value, 0);

    // A merge-enabled command with no predecessor is simply pushed.
    PelioUndoStack other;
    auto* lone = new AddCommand(&j, 2);
    lone->setMergeEnabled(true);
    other.push(lone);
    EXPECT_EQ(other.count(), 1);
}

TEST(PelioUndoStack, FailuresStillMoveTheIndex)
{
    Journal j;
    PelioUndoStack stack;
    auto* a = new AddCommand(&j, 1);
    auto* b = new AddCommand(&j, 2);
    auto* c = new AddCommand(&j, 3);
    pushExecuted(stack, a);
    pushExecuted(stack, b);
    pushExecuted(stack, c);
    a->m_failUndo = true;
    c->m_failUndo = true;

    AString error = "earlier";
    EXPECT_FALSE(stack.undoAll(error));
    EXPECT_EQ(error, "earlier\nundo failed 3\nundo failed 1");
    EXPECT_EQ(stack.index(), 0);

    b->m_failRedo = true;
    EXPECT_TRUE(stack.redo(error));
    EXPECT_FALSE(stack.redo(error));
    EXPECT_EQ(error, "redo failed 2");
    EXPECT_EQ(stack.index(), 2);

    // A command whose first run fails is pushed all the same.
    auto* failing = new AddCommand(&j, 9);
    failing->m_failRedo = true;
    EXPECT_FALSE(stack.pushAndRedo(failing, 0, error));
    EXPECT_EQ(error, "redo failed 9");
    EXPECT_EQ(stack.count(), 3);
    EXPECT_EQ(stack.index(), 3);
}

TEST(PelioUndoStack, DeleteCommandKeepsIndexInRange)
{
    Journal j;
    PelioUndoStack stack;
    for (int i = 1; i <= 3; ++i) {
        pushExecuted(stack, new AddCommand(&j, i, AString::number(i)));
    }
    AString error;
    stack.undo(error); // index 2: "3" is next to redo
    stack.deleteCommandAtIndex(0);
    EXPECT_EQ(stack.count(), 2);
    EXPECT_EQ(stack.index(), 1);
    EXPECT_EQ(stack.redoText(), "3");
    stack.deleteCommandAtIndex(1);
    EXPECT_EQ(stack.index(), 1);
    EXPECT_LE(stack.index(), stack.count());
    EXPECT_TRUE(stack.undoAll(error));
    EXPECT_EQ(j.alive, 1);
}

TEST(PelioUndoStack, Warnings)
{
    LogManager::createLogManager();
    const LogLevelEnum::Enum saved = PelioLogger::logger->getLevel();
    PelioLogger::logger->setLevel(LogLevelEnum::WARNING);

    Journal j;
    PelioUndoStack stack;
    testing::internal::CaptureStderr();
    stack.setUndoLimit(-1);
    EXPECT_EQ(stack.command(0), nullptr);
    stack.deleteCommandAtIndex(5);
    pushExecuted(stack, new AddCommand(&j, 1));
    stack.setUndoLimit(4);
    AddCommand plain(&j, 1);
    EXPECT_FALSE(plain.mergeWith(&plain));
    const std::string err = testing::internal::GetCapturedStderr();
    PelioLogger::logger->setLevel(saved);

    EXPECT_EQ(stack.undoLimit(), 0);
    EXPECT_NE(err.find("\nWARNING: PelioUndoStack::setUndoLimit() called with invalid value=-1\n"), std::string::npos);
    EXPECT_NE(err.find("\nWARNING: PelioUndoStack::command() called with invalid index=0\n"), std::string::npos);
    EXPECT_NE(err.find("\nWARNING: PelioUndoStack::command() called with invalid index=5\n"), std::string::npos);
    EXPECT_NE(err.find("\nWARNING: PelioUndoStack::setUndoLimit() called while undo stack contains elements.  "
                       "New undo limit ignored.\n"),
              std::string::npos);
    EXPECT_NE(err.find("\nWARNING: The default implementation of PelioUndoCommand::mergeWith() was called"),
              std::string::npos);
}
