#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "PaletteNew.h"
#include "PaletteNewXmlStreamBase.h"
#include "PaletteNewXmlStreamWriter.h"

using namespace pelio;
using SC = PaletteNew::ScalarColor;

namespace {

const char* const kGoodBody = R"(<PositiveRange>
  <ScalarColor Scalar="0" Red="1" Green="1" Blue="1"/>
  <ScalarColor Scalar="1" Red="1" Green="0" Blue="0"/>
 </PositiveRange>
 <NegativeRange>
  <ScalarColor Scalar="-1" Red="0" Green="0" Blue="1"/>
  <ScalarColor Scalar="0" Red="1" Green="1" Blue="1"/>
 </NegativeRange>
 <ZeroColor Red="0" Green="0" Blue="0"/>)";

AString paletteDoc(const AString& attributes, const AString& body)
{
    return "<?xml version=\"1.0\"?>\n<Palette " + attributes + ">\n" + body + "\n</Palette>\n";
}

std::unique_ptr<PaletteNew> twoTone()
{
    const float black[3] = {0.0f, 0.0f, 0.0f};
    auto p = std::make_unique<PaletteNew>(std::vector<SC>{SC(0.0f, 1, 1, 1), SC(1.0f, 1, 0, 0)}, black,
                                          std::vector<SC>{SC(-1.0f, 0, 0, 1), SC(0.0f, 1, 1, 1)});
    p->setName("Two Tone");
    return p;
}

AString readError(const AString& text)
{
    FunctionResultValue<PaletteNew*> result = PaletteNew::readFromString(text);
    std::unique_ptr<PaletteNew> owned(result.getValue());
    EXPECT_TRUE(result.isError()) << text.toStdString();
    EXPECT_EQ(owned, nullptr);
    return result.getErrorMessage();
}

} // namespace

TEST(PaletteNewXmlStream, WrittenTextReadsBackRounded)
{
    const float zero[3] = {0.1234f, 0.5f, 0.99951f};
    PaletteNew p({SC(0.0f, 0.25f, 0.5f, 0.75f), SC(0.333333f, 0.1f, 0.2f, 0.3f), SC(1.0f, 1.0f, 0.0f, 0.0f)}, zero,
                 {SC(-1.0f, 0.0f, 0.0f, 1.0f), SC(-0.123456f, 0.4f, 0.4f, 0.4f), SC(0.0f, 0.0f, 0.0f, 0.0f)});
    p.setName("  Warm & <\"Cool\"> \u00e9  ");
    const FunctionResultString written = p.writeToString();
    ASSERT_TRUE(written.isOk()) << written.getErrorMessage().toStdString();
    EXPECT_TRUE(written.getValue().startsWith("<?xml version=\"1.0\"?>"));
    EXPECT_TRUE(written.getValue().contains("Scalar=\"-1.00000\" Red=\"0.000\" Green=\"0.000\" Blue=\"1.000\""));

    FunctionResultValue<PaletteNew*> read = PaletteNew::readFromString(written.getValue());
    ASSERT_TRUE(read.isOk()) << read.getErrorMessage().toStdString();
    std::unique_ptr<PaletteNew> back(read.getValue());
    EXPECT_EQ(back->getName(), p.getName());
    const auto check = [](const std::vector<SC>& got, const std::vector<SC>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].scalar, want[i].scalar, 5e-6f);
            for (int c = 0; c < 3; ++c) {
                EXPECT_NEAR(got[i].color[c], want[i].color[c], 5e-4f);
            }
        }
    };
    check(back->getPositiveMappings(), p.getPositiveMappings());
    check(back->getNegativeMappings(), p.getNegativeMappings());
    float z[3];
    back->getZeroColor(z);
    EXPECT_FLOAT_EQ(z[0], 0.123f);
    EXPECT_FLOAT_EQ(z[2], 1.0f);
}

TEST(PaletteNewXmlStream, FileRoundTripAndFileErrors)
{
    QTemporaryDir dir;
    const AString path = dir.filePath("two.qp_palette");
    auto p = twoTone();
    ASSERT_TRUE(p->writeToFile(path).isOk());
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(bytes.contains("\n    <PositiveRange>\n        <ScalarColor Scalar=\"0.00000\""));

    FunctionResultValue<PaletteNew*> read = PaletteNew::readFromFile(path);
    ASSERT_TRUE(read.isOk());
    std::unique_ptr<PaletteNew> back(read.getValue());
    EXPECT_EQ(back->getName(), "Two Tone");
    EXPECT_EQ(back->toString(), p->toString());

    EXPECT_EQ(PaletteNew::readFromFile("").getErrorMessage(), "Filename is empty.");
    EXPECT_TRUE(PaletteNew::readFromFile(dir.filePath("missing.qp_palette"))
                    .getErrorMessage()
                    .startsWith("Unable to open file " + dir.filePath("missing.qp_palette") + "\nError: "));
    EXPECT_EQ(PaletteNew::readFromString("").getErrorMessage(), "String containing palette is empty.");
    EXPECT_EQ(p->writeToFile("").getErrorMessage(), "Filename is empty for writing palette.");
    EXPECT_TRUE(p->writeToFile(dir.filePath("no/such/dir/x.qp_palette"))
                    .getErrorMessage()
                    .startsWith("Unable to open for writing\nFilename="));

    QFile empty(dir.filePath("empty.qp_palette"));
    ASSERT_TRUE(empty.open(QFile::WriteOnly));
    empty.close();
    EXPECT_EQ(PaletteNew::readFromFile(empty.fileName()).getErrorMessage(),
              "First element is \"\" but should be Palette");
}

TEST(PaletteNewXmlStream, RefusedDocumentsGiveTheirMessages)
{
    const AString body(kGoodBody);
    const struct
    {
        AString text;
        AString message;
    } cases[] = {
        {paletteDoc("Version=\"2.0\" Name=\"x\"", body), "Palette version must be 2 but is 2.0"},
        {paletteDoc("Version=\"02\" Name=\"x\"", body), "Palette version must be 2 but is 02"},
        {paletteDoc("Name=\"x\"", body), "Version attribute is missing from Palette"},
        {paletteDoc("Version=\"\" Name=\"x\"", body), "Version attribute is missing from Palette"},
        {paletteDoc("Version=\"2\"", body), "Name attribute is missing from Palette"},
        {"<palette Version=\"2\" Name=\"x\"/>", "First element is \"palette\" but should be Palette"},
        {paletteDoc("Version=\"2\" Name=\"x\"",
                    "<PositiveRange><ScalarColor Scalar=\"0\" Red=\"1\" Green=\"1\" Blue=\"1\"/></PositiveRange>"),
         "Positive range contains less than two ScalarColor elements.\n"
         "Negative range contains less than two ScalarColor elements.\n"
         "Zero color was not found."},
        {paletteDoc("Version=\"2\" Name=\"x\"",
                    "<NegativeRange><ScalarColor Scalar=\"0\" Red=\"1\" Green=\"1\"/></NegativeRange>"),
         "A NegativeRange ScalarColor is missing at least one of these attributes: Scalar, Red, Green, Blue"},
        {paletteDoc("Version=\"2\" Name=\"x\"", "<ZeroColor Red=\"1\" Blue=\"1\"/>"),
         "ZeroColor is missing at least one of these attributes: Red, Green, Blue"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readError(c.text), c.message);
    }
    // Malformed XML reports the parser's own text
    EXPECT_FALSE(readError(paletteDoc("Version=\"2\" Name=\"x\"", "<PositiveRange>")).isEmpty());
}

TEST(PaletteNewXmlStream, SkipsUnknownElementsAndReplacesRepeatedRanges)
{
    const AString body = "<Extra><PositiveRange/></Extra>"
                         "<PositiveRange><ScalarColor Scalar=\"0\" Red=\"0\" Green=\"0\" Blue=\"0\"/></PositiveRange>" +
                         AString(kGoodBody) +
                         "<NegativeRange><Unknown><ScalarColor/></Unknown>"
                         "<ScalarColor Scalar=\"-1\" Red=\"red\" Green=\"0\" Blue=\"0\"/>"
                         "<ScalarColor Scalar=\"0\" Red=\"0.5\" Green=\"0\" Blue=\"0\"/></NegativeRange>";
    FunctionResultValue<PaletteNew*> read = PaletteNew::readFromString(paletteDoc("Version=\"2\" Name=\"x\"", body));
    ASSERT_TRUE(read.isOk()) << read.getErrorMessage().toStdString();
    std::unique_ptr<PaletteNew> p(read.getValue());
    EXPECT_EQ(p->getPositiveMappings().size(), 2u);
    const std::vector<SC> neg = p->getNegativeMappings();
    ASSERT_EQ(neg.size(), 2u);
    EXPECT_EQ(neg[0].color[0], 0.0f);
    EXPECT_EQ(neg[1].color[0], 0.5f);
}

TEST(PaletteNewXmlStream, OwnOutputWithCollapsedScalarsIsRefusedNotThrown)
{
    // Scalars that differ below the written precision come back equal
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    PaletteNew p({SC(0.0f, 0, 0, 0), SC(0.500001f, 0, 0, 0), SC(0.500002f, 0, 0, 0), SC(1.0f, 0, 0, 0)}, zero,
                 {SC(-1.0f, 0, 0, 0), SC(0.0f, 0, 0, 0)});
    p.setName("Tight");
    const FunctionResultString written = p.writeToString();
    ASSERT_TRUE(written.isOk());
    EXPECT_EQ(readError(written.getValue()), "palette ranges must use unique, ascending-sorted scalars");

    QTemporaryDir dir;
    const AString path = dir.filePath("tight.qp_palette");
    ASSERT_TRUE(p.writeToFile(path).isOk());
    FunctionResultValue<PaletteNew*> fromFile = PaletteNew::readFromFile(path);
    EXPECT_TRUE(fromFile.isError());
    EXPECT_EQ(fromFile.getValue(), nullptr);
    EXPECT_EQ(fromFile.getErrorMessage(), "palette ranges must use unique, ascending-sorted scalars");
}

TEST(PaletteNewXmlStream, TooFewPointsRefusedWithoutTouchingExistingFile)
{
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    PaletteNew one({SC(0.0f, 0, 0, 0)}, zero, {SC(-1.0f, 0, 0, 0)});
    one.setName("Short");

    const FunctionResultString text = one.writeToString();
    EXPECT_TRUE(text.isError());
    EXPECT_EQ(text.getErrorMessage(), "Error writing XML for palette=Short\nError="
                                      "Positive range must contain at least two elements\n"
                                      "Negative range must contain at least two elements");

    QTemporaryDir dir;
    const AString path = dir.filePath("keep.qp_palette");
    ASSERT_TRUE(twoTone()->writeToFile(path).isOk());
    QFile before(path);
    ASSERT_TRUE(before.open(QFile::ReadOnly));
    const QByteArray original = before.readAll();
    before.close();

    const FunctionResult refused = one.writeToFile(path);
    EXPECT_TRUE(refused.isError());
    EXPECT_EQ(refused.getErrorMessage(), "Error writing XML\nFilename=" + path +
                                             "\nError=Positive range must contain at least two elements\n"
                                             "Negative range must contain at least two elements");
    QFile after(path);
    ASSERT_TRUE(after.open(QFile::ReadOnly));
    EXPECT_EQ(after.readAll(), original);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(PaletteNewXmlStream, VocabularyAndTextName)
{
    PaletteNewXmlStreamWriter writer;
    EXPECT_EQ(writer.toString(), "PaletteNewXmlStreamBase");
    EXPECT_EQ(PaletteNewXmlStreamBase::ELEMENT_SCALAR_COLOR, "ScalarColor");
    EXPECT_EQ(PaletteNewXmlStreamBase::SCALAR_PRECISION, 5);
    EXPECT_EQ(PaletteNewXmlStreamBase::RGB_PRECISION, 3);
}

TEST(PaletteNewXmlStream, ScalarsThatAreNotNumbersAreRefused)
{
    const struct
    {
        const char* scalars[4]; // positive low, positive high, negative low, negative high
        const char* shown;
    } cases[] = {
        {{"nan", "1", "-1", "0"}, "nan"}, {{"0", "NaN", "-1", "0"}, "nan"},   {{"0", "1", "nan", "0"}, "nan"},
        {{"0", "inf", "-1", "0"}, "inf"}, {{"0", "1", "-1", "-inf"}, "-inf"},
    };
    for (const auto& c : cases) {
        const AString body = QString("<PositiveRange><ScalarColor Scalar=\"%1\" Red=\"1\" Green=\"1\" Blue=\"1\"/>"
                                     "<ScalarColor Scalar=\"%2\" Red=\"1\" Green=\"0\" Blue=\"0\"/></PositiveRange>"
                                     "<NegativeRange><ScalarColor Scalar=\"%3\" Red=\"0\" Green=\"0\" Blue=\"1\"/>"
                                     "<ScalarColor Scalar=\"%4\" Red=\"1\" Green=\"1\" Blue=\"1\"/></NegativeRange>"
                                     "<ZeroColor Red=\"0\" Green=\"0\" Blue=\"0\"/>")
                                 .arg(c.scalars[0], c.scalars[1], c.scalars[2], c.scalars[3]);
        EXPECT_EQ(readError(paletteDoc("Version=\"2\" Name=\"x\"", body)),
                  "palette range scalar " + AString(c.shown) + " is not a finite number");
    }
}
