#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "PelioGlobalCommandLine.h"

using namespace pelio;

namespace {
AString commandLineFor(const QStringList& args)
{
    // The program name comes from the constructor only; build it through argv.
    std::vector<QByteArray> storage;
    storage.push_back("qp_command");
    for (const QString& a : args) {
        storage.push_back(a.toLocal8Bit());
    }
    std::vector<const char*> argv;
    for (const QByteArray& b : storage) {
        argv.push_back(b.constData());
    }
    const int argc = static_cast<int>(argv.size());
    pelio_global_commandLine_init(argc, argv.data());
    return pelio_global_commandLine;
}

/// The words a POSIX shell makes of the line.
QStringList shellWords(const QString& shell, const AString& line)
{
    QProcess proc;
    const QString script = "set -- " + line + "\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done";
    proc.start(shell, {"-c", script});
    proc.waitForFinished(10000);
    QStringList words = QString::fromLocal8Bit(proc.readAllStandardOutput()).split(QChar('\0'));
    words.removeLast();
    return words;
}
} // namespace

TEST(PelioGlobalCommandLine, QuotesOnlyWhereNeeded)
{
    struct Case
    {
        QStringList args;
        const char* expected;
    };
    const Case cases[] = {
        {{"-volume-math", "x + y", "out.nii"}, "qp_command -volume-math 'x + y' out.nii"},
        {{"it's"}, "qp_command it\\'s"},
        {{"a b's"}, "qp_command 'a b'\\''s'"},
        {{"plain", "a=b,c.d/e%f"}, "qp_command plain a=b,c.d/e%f"},
        {{""}, "qp_command ''"},
        {{"$HOME", "a;b", "*.nii"}, "qp_command '$HOME' 'a;b' '*.nii'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commandLineFor(c.args), AString(c.expected)) << c.args.join("|").toStdString();
    }
}

TEST(PelioGlobalCommandLine, ReplaysInTheShellAsTyped)
{
    const QStringList args = {"x + y", "it's",     "a b's", "",      "tab\there", "new\nline", "back\\slash",
                              "bang!", "#comment", "~user", "[ab]",  "}",         "a=b",       "$(id)",
                              "`id`",  "\"q\"",    "a|b",   "{x,y}", "é"};
    const AString line = commandLineFor(args);
    QStringList expected = args;
    expected.prepend("qp_command");
    for (const QString shell : {"/bin/sh", "/bin/bash"}) {
        EXPECT_EQ(shellWords(shell, line), expected) << shell.toStdString() << ": " << line.toStdString();
    }
}

TEST(PelioGlobalCommandLine, MasksUrlPasswordsAndIgnoresCursor)
{
    ProgramParameters p;
    p.addParameter("-url");
    p.addParameter("https://alice:s3cret@example.org/data/f.nii");
    p.nextString("x");
    pelio_global_commandLine = "stale";
    pelio_global_commandLine_init(p);
    EXPECT_EQ(pelio_global_commandLine, AString("-url 'https://alice:****@example.org/data/f.nii'"));
    EXPECT_EQ(p.getParameterIndex(), 1);
}
