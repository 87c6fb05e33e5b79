#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "ApplicationInformation.h"

using namespace pelio;

namespace {
/// Restores the process-wide type after a test changes it.
class ApplicationTypeGuard
{
public:
    ApplicationTypeGuard() : m_saved(ApplicationInformation::getApplicationType()) {}
    ~ApplicationTypeGuard() { ApplicationInformation::setApplicationType(m_saved); }

private:
    ApplicationTypeEnum::Enum m_saved;
};
} // namespace

TEST(ApplicationInformation, CommandLineReportHasTwelveLines)
{
    ApplicationTypeGuard guard;
    ApplicationInformation::setApplicationType(ApplicationTypeEnum::APPLICATION_TYPE_COMMAND_LINE);
    std::vector<AString> lines{"stale"};
    ApplicationInformation info;
    info.getAllInformation(lines);
    ASSERT_EQ(lines.size(), 12u);
    for (const AString& l : lines) {
        EXPECT_FALSE(l.isEmpty());
    }
    EXPECT_EQ(lines[0], AString("Nexora Tavrin"));
    EXPECT_EQ(lines[1], AString("Type: Command Line Application"));
    EXPECT_EQ(lines[2], "Version: " + info.getVersion());
    EXPECT_TRUE(lines[3].startsWith("Qt Compiled Version: 6."));
    EXPECT_TRUE(lines[4].startsWith("Qt Runtime Version: 6."));
    EXPECT_EQ(lines[5], info.getCommit());
    EXPECT_EQ(lines[6], info.getCommitDate());
    EXPECT_TRUE(QRegularExpression("^Compiler: [^ /]+ \\(/.*\\)$").match(lines[7]).hasMatch())
        << lines[7].toStdString();
    EXPECT_TRUE(lines[8].startsWith("Compiler Version: "));
    EXPECT_EQ(lines[9], info.getCompiledWithDebugStatus());
    EXPECT_TRUE(lines[10].startsWith("Operating System: "));
    EXPECT_EQ(lines[11], AString("Compiled with OpenMP: YES"));
}

TEST(ApplicationInformation, GuiReportHasSixteenLinesWithFourBlanks)
{
    ApplicationTypeGuard guard;
    ApplicationInformation::setApplicationType(ApplicationTypeEnum::APPLICATION_TYPE_GRAPHICAL_USER_INTERFACE);
    std::vector<AString> lines;
    ApplicationInformation().getAllInformation(lines);
    ASSERT_EQ(lines.size(), 16u);
    std::vector<size_t> blanks;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) {
            blanks.push_back(i);
        }
    }
    EXPECT_EQ(blanks, (std::vector<size_t>{3, 6, 9, 14}));
    EXPECT_TRUE(lines[2].startsWith("Version: "));
    EXPECT_TRUE(lines[5].startsWith("Qt Runtime Version: "));
    EXPECT_TRUE(lines[8].startsWith("Commit Date: "));
    EXPECT_TRUE(lines[13].startsWith("Operating System: "));
}

TEST(ApplicationInformation, BuildIdentityAndJoinedForms)
{
    ApplicationTypeGuard guard;
    ApplicationInformation::setApplicationType(ApplicationTypeEnum::APPLICATION_TYPE_INVALID);
    ApplicationInformation info;
    EXPECT_EQ(info.getName(), info.getNameForGuiLabel());
    EXPECT_EQ(info.getTavrinSpecialVersion(), 0);
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(info.getVersion()).hasMatch());
    // Built from a checkout: a full commit id and a dated commit with its UTC offset.
    EXPECT_TRUE(QRegularExpression("^Commit: ([0-9a-f]{40}|unknown.*)$").match(info.getCommit()).hasMatch())
        << info.getCommit().toStdString();
    EXPECT_TRUE(QRegularExpression("^Commit Date: (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}|unknown)$")
                    .match(info.getCommitDate())
                    .hasMatch())
        << info.getCommitDate().toStdString();

    const AString all = info.getAllInformationInString(", ");
    EXPECT_TRUE(all.endsWith(", "));
    EXPECT_TRUE(all.contains("Type: Invalid or Not Set, "));
    EXPECT_EQ(all.count(", Version: "), 1);
    std::vector<AString> lines;
    info.getAllInformation(lines);
    AString joined;
    for (const AString& l : lines) {
        joined += l;
    }
    EXPECT_EQ(info.getAllInformationInString(""), joined);

    const AString summary = info.getSummaryInformationInString("\n");
    const QStringList summaryLines = summary.split('\n');
    ASSERT_EQ(summaryLines.size(), 4);
    EXPECT_TRUE(summaryLines[3].isEmpty());
    EXPECT_EQ(summaryLines[0], "Version: " + info.getVersion());
    EXPECT_EQ(summaryLines[1], info.getCommitDate());
    EXPECT_TRUE(summaryLines[2].startsWith("Operating System: "));
}

TEST(ApplicationInformation, CommandPrintsVersionReport)
{
    QProcess proc;
    proc.start(PELIO_QP_COMMAND, {"-version"});
    ASSERT_TRUE(proc.waitForFinished(30000));
    EXPECT_EQ(proc.exitCode(), 0);
    const QString out = QString::fromUtf8(proc.readAllStandardOutput());
    ASSERT_TRUE(out.endsWith('\n'));
    const QStringList lines = out.left(out.size() - 1).split('\n');
    ASSERT_EQ(lines.size(), 12) << out.toStdString();
    for (const QString& l : lines) {
        EXPECT_FALSE(l.isEmpty());
    }
    EXPECT_EQ(lines[0], QString("Nexora Tavrin"));
    EXPECT_EQ(lines[1], QString("Type: Command Line Application"));
}
