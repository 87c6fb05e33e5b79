#include <gtest/gtest.h>

#include "DataFileException.h"

using namespace pelio;

TEST(DataFileException, FileNameAndMessageLayout)
{
    struct Case
    {
        const char* file;
        const char* message;
        const char* description;
    };
    const Case cases[] = {
        {"/data/lh.surf.gii", "File does not exist.",
         "NAME OF FILE: lh.surf.gii\nPATH TO FILE: /data\n   File does not exist."},
        {"", "bad", "   bad"},
        {"x.gii", "", "NAME OF FILE: x.gii\n"},
        {"http://server/dir/a.nii", "oops", "NAME OF FILE: a.nii\nPATH TO FILE: http://server/dir\n   oops"},
        // credentials never reach the message
        {"https://jo:secret@server/dir/a.nii", "oops",
         "NAME OF FILE: a.nii\nPATH TO FILE: https://****@server/dir\n   oops"},
    };
    for (const Case& c : cases) {
        DataFileException e(c.file, c.message);
        EXPECT_EQ(e.whatString(), AString(c.description)) << c.file;
        EXPECT_EQ(std::string(e.what()), std::string(c.message));
        EXPECT_FALSE(e.isErrorInvalidStructure());
    }
}

TEST(DataFileException, InvalidStructureFlagIsCopiedOnlyByCopies)
{
    DataFileException e("broken");
    e.setErrorInvalidStructure(true);
    DataFileException copy(e);
    EXPECT_TRUE(copy.isErrorInvalidStructure());
    EXPECT_EQ(copy.whatString(), AString("broken"));
    DataFileException assigned;
    assigned = e;
    EXPECT_TRUE(assigned.isErrorInvalidStructure());
    DataFileException fromBase(static_cast<const PelioException&>(e));
    EXPECT_FALSE(fromBase.isErrorInvalidStructure());
    EXPECT_EQ(fromBase.whatString(), AString("broken"));
}
