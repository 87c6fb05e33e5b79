#include "PelioGlobalCommandLine.h"

#include "UrlPasswordMasker.h"

namespace pelio {

AString pelio_global_commandLine;

namespace {

bool needsQuoting(const AString& arg)
{
    // Every character a POSIX shell treats specially anywhere in a word (blank, tab,
    // newline, expansions, globbing, history, comments, tilde, escapes).
    static const QString special = QStringLiteral(" \t\n\r$()&;<>\"`*?{}[]|\\!#~");
    for (const QChar c : arg) {
        if (special.contains(c)) {
            return true;
        }
    }
    return false;
}

void add_parameter(const AString& rawArg, const bool keepEmpty)
{
    if (rawArg.isEmpty() && !keepEmpty) {
        return;
    }
    if (!pelio_global_commandLine.isEmpty()) {
        pelio_global_commandLine += " ";
    }
    const AString arg = UrlPasswordMasker::maskPasswords(rawArg);
    const bool hasSingleQuote = arg.contains('\'');
    if (arg.isEmpty()) {
        // An empty argument must stay an argument when the line is replayed.
        pelio_global_commandLine += "''";
    } else if (!needsQuoting(arg)) {
        if (hasSingleQuote) {
            QString escaped(arg);
            escaped.replace("'", "\\'");
            pelio_global_commandLine += escaped;
        } else {
            pelio_global_commandLine += arg;
        }
    } else {
        if (hasSingleQuote) {
            QString escaped(arg);
            escaped.replace("'", "'\\''");
            pelio_global_commandLine += "'" + escaped + "'";
        } else {
            pelio_global_commandLine += "'" + arg + "'";
        }
    }
}

} // namespace

void pelio_global_commandLine_init(const ProgramParameters& params)
{
    pelio_global_commandLine = AString();
    add_parameter(params.getProgramName(), false);
    const int n = params.getNumberOfParameters();
    for (int i = 0; i < n; ++i) {
        add_parameter(params.getParameter(i), true);
    }
}

void pelio_global_commandLine_init(const int& argc, const char* const* argv)
{
    ProgramParameters params(argc, argv);
    pelio_global_commandLine_init(params);
}

} // namespace pelio
