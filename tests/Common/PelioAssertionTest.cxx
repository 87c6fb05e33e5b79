// Exercises the statement forms as they compile with assertions on, whatever
// this build's setting.
#ifndef PELIO_ASSERTIONS_ENABLED
#define PELIO_ASSERTIONS_ENABLED
#endif

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <functional>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "PelioAssertion.h"

using namespace pelio;

namespace {

struct ChildResult
{
    std::string err;
    bool aborted = false;
    bool exitedNormally = false;
};

/// Runs the function in a child process and collects its standard error.
ChildResult runInChild(const std::function<void()>& function)
{
    ChildResult result;
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return result;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        function();
        std::cerr.flush();
        _exit(0);
    }
    close(fds[1]);
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof(buffer))) > 0) {
        result.err.append(buffer, size_t(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.aborted = WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT;
    result.exitedNormally = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

bool startsWith(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

TEST(PelioAssertion, ExpressionReports)
{
    struct Case
    {
        std::function<void()> call;
        std::string expectedStart;
    };
    const std::vector<Case> cases = {
        {[] { PelioAssertion::assertFailed("a > b", "dir/F.cxx", 42); },
         "Assertion Failure of expression \"a > b\"\nFile: dir/F.cxx\nLine number: 42\n\n"},
        {[] { PelioAssertion::assertFailed("x", "", "F.cxx", 1); },
         "Assertion Failure of expression \"x\"\nFile: F.cxx\nLine number: 1\n\nMessage: \n\n"},
        {[] { PelioAssertion::assertFailed("x", AString("why"), "F.cxx", 2); },
         "Assertion Failure of expression \"x\"\nFile: F.cxx\nLine number: 2\n\nMessage: why\n\n"},
        {[] { PelioAssertion::assertArrayIndexFailed("data", 5, 5, "F.cxx", 3); },
         "Assertion of Array Bounds failed for array: data\nFile: F.cxx\nLine number: 3\nIndex: 5\n"
         "Number of elements in array: 5\n\n"},
        {[] { PelioAssertion::assertVectorIndexFailed("v", 2, -1, "F.cxx", 4); },
         "Assertion of Vector Bounds failed for vector: v\nFile: F.cxx\nLine number: 4\nIndex: -1\n"
         "Number of elements in vector: 2\n\n"},
        {[] { PelioAssertion::assertStdArrayIndexFailed("arr", 3, 9, "F.cxx", 5); },
         "Assertion of Std Array Bounds failed for array: arr\nFile: F.cxx\nLine number: 5\nIndex: 9\n"
         "Number of elements in array: 3\n\n"},
        {[] { PelioAssertion::assertToDoFatal("F.cxx", 6); }, "PelioAssertToDo FATAL\nFile: F.cxx\nLine number: 6\n\n"},
    };
    for (const Case& c : cases) {
        const ChildResult r = runInChild(c.call);
        EXPECT_TRUE(r.aborted) << c.expectedStart;
        EXPECT_TRUE(startsWith(r.err, c.expectedStart)) << r.err;
        // No message line unless one was given.
        if (c.expectedStart.find("Message") == std::string::npos) {
            EXPECT_EQ(r.err.find("Message: "), std::string::npos);
        }
        // The back trace that follows ends with an empty line.
        EXPECT_GT(r.err.size(), c.expectedStart.size());
        EXPECT_TRUE(r.err.size() >= 2 && r.err.compare(r.err.size() - 3, 3, "\n\n\n") == 0);
    }
}

TEST(PelioAssertion, ToDoWarningContinues)
{
    const ChildResult r = runInChild([] {
        PelioAssertion::assertToDoWarning("F.cxx", 7);
        std::cerr << "continued";
    });
    EXPECT_TRUE(r.exitedNormally);
    EXPECT_TRUE(startsWith(r.err, "PelioAssertToDo WARNING\nFile: F.cxx\nLine number: 7\n\n"));
    EXPECT_NE(r.err.find("continued"), std::string::npos);
}

TEST(PelioAssertion, StatementForms)
{
    const ChildResult failed = runInChild([] {
        const int a = 1;
        PelioAssert(a == 2);
    });
    EXPECT_TRUE(failed.aborted);
    EXPECT_TRUE(startsWith(failed.err, "Assertion Failure of expression \"a == 2\"\nFile: ")) << failed.err;
    EXPECT_NE(failed.err.find("PelioAssertionTest.cxx\nLine number: "), std::string::npos);

    const ChildResult message = runInChild([] { PelioAssertMessage(false, AString("lookup failed")); });
    EXPECT_TRUE(message.aborted);
    EXPECT_NE(message.err.find("\nMessage: lookup failed\n\n"), std::string::npos);

    const ChildResult bounds = runInChild([] {
        std::vector<int> values(3);
        std::array<float, 2> pair{};
        PelioAssertVectorIndex(values, 2);
        PelioAssertStdArrayIndex(pair, 1);
        PelioAssertArrayIndex(raw, 4, 3);
        PelioAssertVectorIndex(values, 3);
    });
    EXPECT_TRUE(bounds.aborted);
    EXPECT_TRUE(startsWith(bounds.err, "Assertion of Vector Bounds failed for vector: values\n")) << bounds.err;
    EXPECT_NE(bounds.err.find("\nIndex: 3\nNumber of elements in vector: 3\n\n"), std::string::npos);

    const ChildResult passing = runInChild([] {
        PelioAssert(1 + 1 == 2);
        PelioAssertMessage(true, "fine");
        PelioAssertArrayIndex(raw, 1, 0);
    });
    EXPECT_TRUE(passing.exitedNormally);
    EXPECT_EQ(passing.err, "");
}

TEST(PelioAssertion, UnitTestNotice)
{
    std::ostringstream verbose;
    PelioAssertion::unitTest(verbose, true);
    EXPECT_EQ(verbose.str(),
              "Unit testing of PelioAssertion will not take place since software is not compiled with debug on.\n");
    std::ostringstream quiet;
    PelioAssertion::unitTest(quiet, false);
    EXPECT_EQ(quiet.str(), "");
}
