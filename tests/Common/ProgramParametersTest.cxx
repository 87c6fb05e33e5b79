#include <gtest/gtest.h>

#include "ProgramParameters.h"

using namespace pelio;

namespace {
ProgramParameters makeParams(std::initializer_list<const char*> args)
{
    ProgramParameters p;
    for (const char* a : args) {
        p.addParameter(a);
    }
    return p;
}

/// The description of the exception thrown by f, or "(no exception)".
template <typename F> AString thrownMessage(F f)
{
    try {
        f();
    } catch (const ProgramParametersException& e) {
        return e.whatString();
    }
    return "(no exception)";
}
} // namespace

TEST(ProgramParameters, ConstructorTakesProgramNameAndArguments)
{
    const char* argv[] = {"qp_command", "-x", "5"};
    ProgramParameters p(3, argv);
    EXPECT_EQ(p.getProgramName(), AString("qp_command"));
    ASSERT_EQ(p.getNumberOfParameters(), 2);
    EXPECT_EQ(p.getParameter(0), AString("-x"));
    EXPECT_EQ(p.getParameterIndex(), 0);

    ProgramParameters none(0, argv);
    EXPECT_TRUE(none.getProgramName().isEmpty());
    EXPECT_FALSE(none.hasNext());
}

TEST(ProgramParameters, ReadsInOrderAndReportsMissing)
{
    ProgramParameters p = makeParams({"-x", "5"});
    EXPECT_EQ(p.nextString("opt"), AString("-x"));
    EXPECT_EQ(p.nextInt("count"), 5);
    EXPECT_FALSE(p.hasNext());
    EXPECT_EQ(thrownMessage([&] { p.nextString("file"); }), AString("file is missing (No more parameters)."));
    // Typed accessors report a missing argument the same way.
    EXPECT_EQ(thrownMessage([&] { p.nextDouble("value"); }), AString("value is missing (No more parameters)."));
}

TEST(ProgramParameters, BooleanAcceptsOnlyTrueFalseForms)
{
    ProgramParameters p = makeParams({"TRUE", "True", "T", "false", "F"});
    EXPECT_TRUE(p.nextBoolean("b"));
    EXPECT_TRUE(p.nextBoolean("b"));
    EXPECT_TRUE(p.nextBoolean("b"));
    EXPECT_FALSE(p.nextBoolean("b"));
    EXPECT_FALSE(p.nextBoolean("b"));

    for (const char* bad : {"yes", "YES"}) {
        ProgramParameters q = makeParams({bad});
        EXPECT_EQ(thrownMessage([&] { q.nextBoolean("flag"); }),
                  AString("flag is not a boolean value (true/false) but is \"yes\"."));
        EXPECT_FALSE(q.hasNext()) << "a failed conversion still consumes the parameter";
    }
}

TEST(ProgramParameters, NumericConversionsAndTheirErrors)
{
    ProgramParameters p = makeParams({"3000000000", "3000000000", "5.0", "-2.5", "1e3", "abc"});
    EXPECT_EQ(thrownMessage([&] { p.nextInt("n"); }), AString("n needs an integer, got \"3000000000\"."));
    EXPECT_EQ(p.nextLong("n"), 3000000000LL);
    EXPECT_EQ(thrownMessage([&] { p.nextInt("n"); }), AString("n needs an integer, got \"5.0\"."));
    EXPECT_FLOAT_EQ(p.nextFloat("f"), -2.5f);
    EXPECT_DOUBLE_EQ(p.nextDouble("d"), 1000.0);
    EXPECT_EQ(thrownMessage([&] { p.nextDouble("d"); }), AString("d needs a floating point, got \"abc\"."));

    ProgramParameters q = makeParams({"x"});
    EXPECT_EQ(thrownMessage([&] { q.nextFloat("f"); }), AString("f needs a floating point, got \"x\"."));
    ProgramParameters r = makeParams({"99999999999999999999"});
    EXPECT_EQ(thrownMessage([&] { r.nextLong("n"); }), AString("n needs an integer, got \"99999999999999999999\"."));
}

TEST(ProgramParameters, BackupAndRemoveMoveTheCursor)
{
    ProgramParameters p = makeParams({"a", "b", "c"});
    p.backup();
    EXPECT_EQ(p.getParameterIndex(), 0);
    EXPECT_EQ(p.nextString("x"), AString("a"));
    p.remove();
    EXPECT_EQ(p.getNumberOfParameters(), 2);
    EXPECT_EQ(p.nextString("x"), AString("b"));
    p.backup();
    EXPECT_EQ(p.nextString("x"), AString("b"));

    ProgramParameters q = makeParams({"a", "b"});
    q.remove(); // at index 0 the first parameter goes
    EXPECT_EQ(q.getParameter(0), AString("b"));
}

TEST(ProgramParameters, VerifyAllParametersProcessed)
{
    ProgramParameters done = makeParams({"a"});
    done.nextString("a");
    EXPECT_NO_THROW(done.verifyAllParametersProcessed());

    ProgramParameters p = makeParams({"-extra"});
    EXPECT_EQ(thrownMessage([&] { p.verifyAllParametersProcessed(); }), AString("Unexpected parameter: -extra"));
    EXPECT_EQ(p.getParameterIndex(), 1);
}

TEST(ProgramParameters, ErrorsNeverShowUrlPasswords)
{
    ProgramParameters p = makeParams({"https://alice:s3cret@data.example.org/x.nii", "http://bob:pw@h/n"});
    const AString msg = thrownMessage([&] { p.verifyAllParametersProcessed(); });
    EXPECT_FALSE(msg.contains("s3cret")) << msg.toStdString();
    EXPECT_TRUE(msg.contains("alice")) << msg.toStdString();
    EXPECT_TRUE(msg.contains("data.example.org/x.nii")) << msg.toStdString();
    const AString msg2 = thrownMessage([&] { p.nextInt("n"); });
    EXPECT_FALSE(msg2.contains(":pw@")) << msg2.toStdString();
}

TEST(ProgramParameters, JoinedForms)
{
    ProgramParameters p = makeParams({"a", "b c"});
    EXPECT_EQ(p.getAllParametersInString(), AString("a b c"));
    EXPECT_EQ(p.getAllParametersQuotedInString(), AString("\"a\" \"b c\""));
    EXPECT_TRUE(ProgramParameters().getAllParametersInString().isEmpty());

    p.nextString("x");
    p.initializeMembersProgramParameters();
    EXPECT_EQ(p.getNumberOfParameters(), 0);
    EXPECT_EQ(p.getParameterIndex(), 0);
}

TEST(ProgramParametersException, CopyAndAssignKeepDescription)
{
    ProgramParametersException a("first");
    ProgramParametersException b(a);
    EXPECT_EQ(b.whatString(), AString("first"));
    ProgramParametersException c;
    EXPECT_TRUE(c.whatString().isEmpty());
    c = a;
    EXPECT_EQ(c.whatString(), AString("first"));
    c = c;
    EXPECT_EQ(c.whatString(), AString("first"));
    ProgramParametersException fromBase(PelioException("base"));
    EXPECT_EQ(fromBase.whatString(), AString("base"));
}
