#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AString.h"
#include "PelioObjectTracksModification.h"

using namespace pelio;

namespace {

/// Counts the marks, so a setter that marks twice is told apart from one that marks once.
struct CountingOwner
{
    int marks = 0;
    void setModified() { ++marks; }
};

class Settings : public PelioObjectTracksModification
{
public:
    void setName(const AString& name) { setAndModify(*this, m_name, name); }
    AString m_name;
};

} // namespace

TEST(PelioObjectTracksModification, SetAndModifyMarksOnlyChanges)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        float stored;
        float value;
        bool changes;
    };
    const Case cases[] = {
        {1.0f, 1.0f, false}, {1.0f, 2.0f, true}, {0.0f, -0.0f, false}, // zeros compare equal
        {1.0f, nan, true},   {nan, nan, true},   {nan, 1.0f, true},    // a NaN always differs
    };
    for (const Case& c : cases) {
        CountingOwner owner;
        float member = c.stored;
        EXPECT_EQ(setAndModify(owner, member, c.value), c.changes) << c.stored << " -> " << c.value;
        EXPECT_EQ(owner.marks, c.changes ? 1 : 0);
        if (c.changes) {
            EXPECT_TRUE(std::isnan(c.value) ? std::isnan(member) : member == c.value);
        } else {
            EXPECT_EQ(member, c.stored);
        }
    }
}

TEST(PelioObjectTracksModification, SetterThroughHelperKeepsFlagAndCopies)
{
    Settings s;
    EXPECT_FALSE(s.isModified());
    s.setName("a");
    EXPECT_TRUE(s.isModified());
    EXPECT_EQ(s.m_name, AString("a"));

    s.clearModified();
    s.setName("a");
    EXPECT_FALSE(s.isModified());
    s.setName("A"); // text comparison is exact
    EXPECT_TRUE(s.isModified());

    const Settings copy(s);
    EXPECT_FALSE(copy.isModified());
    EXPECT_EQ(copy.m_name, AString("A"));
}
