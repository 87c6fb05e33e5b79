#include <gtest/gtest.h>

#include "PelioException.h"
#include "PelioObjectTracksModification.h"
#include "PelioResult.h"
#include "SystemBacktrace.h"

using namespace pelio;

namespace {

class PlainObject : public PelioObject
{
};

class DerivedException : public PelioException
{
public:
    explicit DerivedException(const AString& s) : PelioException(s) {}
    void extend(const AString& s) { setExceptionDescription(s); }
};

} // namespace

TEST(PelioObject, ToStringAndClassName)
{
    PlainObject obj;
    EXPECT_TRUE(obj.toString().startsWith("PelioObjectType="));
    EXPECT_TRUE(obj.className().contains("PlainObject"));
    const PelioObject& base = obj;
    EXPECT_EQ(base.className(), obj.className());
}

TEST(PelioObjectTracksModification, CopiesAreNeverModified)
{
    PelioObjectTracksModification source;
    EXPECT_FALSE(source.isModified());
    source.setModified();

    PelioObjectTracksModification copy(source);
    EXPECT_TRUE(source.isModified());
    EXPECT_FALSE(copy.isModified());

    PelioObjectTracksModification target;
    target.setModified();
    target = source;
    EXPECT_FALSE(target.isModified());

    PelioObjectTracksModification& self = source;
    source = self;
    EXPECT_TRUE(source.isModified());

    TracksModificationInterface& iface = source;
    iface.clearModified();
    EXPECT_FALSE(source.isModified());
    EXPECT_TRUE(source.toString().endsWith("\nPelioObjectTracksModification::modifiedFlag=false"));
}

TEST(PelioException, DescriptionAndWhat)
{
    DerivedException e("abc");
    EXPECT_EQ(e.whatString(), "abc");
    EXPECT_STREQ(e.what(), "abc");
    e.extend("xyz");
    EXPECT_EQ(e.whatString(), "xyz");
    EXPECT_STREQ(e.what(), "abc");

    const PelioException empty;
    EXPECT_EQ(empty.whatString(), "");
    EXPECT_STREQ(empty.what(), "");
    EXPECT_FALSE(empty.getCallStack().isEmpty());
    EXPECT_TRUE(empty.getCallStack().endsWith("\n"));

    const AString unicode = AString::fromUtf8("caf\xC3\xA9");
    EXPECT_STREQ(PelioException(unicode).what(), "caf\xC3\xA9");
}

TEST(PelioException, CopyKeepsTheOriginalStack)
{
    PelioException original("first");
    PelioException copy(original);
    EXPECT_EQ(copy.getCallStack(), original.getCallStack());
    EXPECT_EQ(copy.whatString(), "first");

    PelioException assigned("other");
    assigned = original;
    EXPECT_EQ(assigned.whatString(), "first");
    EXPECT_STREQ(assigned.what(), "first");
    EXPECT_EQ(assigned.getCallStack(), original.getCallStack());

    try {
        throw DerivedException("thrown");
    } catch (const PelioException& caught) {
        EXPECT_EQ(caught.whatString(), "thrown");
    }
}

TEST(PelioResult, FactoriesAndText)
{
    const auto ok = PelioResult::newInstanceSuccess();
    EXPECT_TRUE(ok->isSuccess());
    EXPECT_FALSE(ok->isError());
    EXPECT_EQ(ok->toString(), "Error status code: No_Error Description: ");

    const auto bad = PelioResult::newInstanceError("bad");
    EXPECT_TRUE(bad->isError());
    EXPECT_EQ(bad->getErrorStatusCode(), PelioResult::GENERIC_ERROR);
    EXPECT_EQ(bad->toString(), "Error status code: Generic_Error Description: bad");

    PelioResult copy(*bad);
    EXPECT_EQ(copy.getErrorDescription(), "bad");
    EXPECT_EQ(copy.getErrorStatusCodeName(), "Generic_Error");
    EXPECT_EQ(PelioResult::errorStatusCodeToName(static_cast<PelioResult::ErrorStatusCode>(7)), "");
    EXPECT_EQ(PelioResult().getErrorStatusCode(), PelioResult::NO_ERROR);
}

TEST(SystemBacktrace, CaptureAndSymbols)
{
    SystemBacktrace empty;
    EXPECT_EQ(empty.toSymbolString(), "");

    SystemBacktrace captured;
    SystemBacktrace::getBackTrace(captured);
    const AString text = captured.toSymbolString();
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.endsWith("\n"));

    std::vector<AString> lines{"stale"};
    SystemBacktrace::getBackTrace(lines);
    EXPECT_FALSE(lines.empty());
    EXPECT_NE(lines.front(), "stale");
    EXPECT_LE(lines.size(), 1024u);
    EXPECT_FALSE(SystemBacktrace::getBackTrace().isEmpty());
}
