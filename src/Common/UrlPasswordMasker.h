#pragma once

#include "AString.h"

namespace pelio {

/// Hides the password of every URL written inside a text ("scheme://user:password@host").
/// Used wherever a URL may reach a log, an error message or the recorded command line.
class UrlPasswordMasker
{
public:
    /// The text with each URL password replaced by MASK; everything else is unchanged.
    static AString maskPasswords(const AString& text);

    static const char* const MASK;

private:
    UrlPasswordMasker() = delete;
};

} // namespace pelio
