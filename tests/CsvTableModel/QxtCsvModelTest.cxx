#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "QxtCsvModel.h"

namespace {
std::unique_ptr<QxtCsvModel> load(const QByteArray& text, bool withHeader = false)
{
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    return std::make_unique<QxtCsvModel>(&buffer, nullptr, withHeader, QChar(','));
}

QStringList rowOf(const QxtCsvModel& model, int row)
{
    QStringList fields;
    for (int c = 0; c < model.columnCount(); c++) {
        fields << model.data(model.index(row, c)).toString();
    }
    return fields;
}

QByteArray written(QxtCsvModel& model, bool withHeader = false)
{
    QByteArray out;
    QBuffer buffer(&out);
    model.toCSV(&buffer, withHeader, QChar(','));
    return out;
}
} // namespace

TEST(QxtCsvModel, SplittingQuotesAndLineEnds)
{
    struct Case
    {
        QByteArray text;
        int rows;
        int columns;
        QStringList firstRow;
    };
    const Case cases[] = {
        {"a,\"b,c\",d\n", 1, 3, {"a", "\"b,c\"", "d"}},
        {"a,,b,\n", 1, 4, {"a", "", "b", ""}},
        {"1,2\n1,2,3,4,5\n1,2,3\n", 3, 5, {"1", "2", "", "", ""}},
        {"a\r\nb\r\n", 2, 1, {"a"}},
        {"a\rb\rc", 1, 1, {"abc"}},
        {"x\\\",y,\"z\"\n", 1, 3, {"x\\\"", "y", "\"z\""}},
        {"\"a\"\"b,c\",d\n", 1, 2, {"\"a\"\"b,c\"", "d"}},
        {"\"open,\nclose\"\n", 2, 1, {"\"open,"}},
    };
    for (const Case& c : cases) {
        auto model = load(c.text);
        EXPECT_EQ(model->rowCount(), c.rows) << c.text.toStdString();
        EXPECT_EQ(model->columnCount(), c.columns) << c.text.toStdString();
        EXPECT_EQ(rowOf(*model, 0), c.firstRow) << c.text.toStdString();
    }

    auto blank = load("a\n\nb\n");
    EXPECT_EQ(blank->rowCount(), 3);
    EXPECT_EQ(blank->data(blank->index(1, 0)).toString(), "");
    EXPECT_FALSE(blank->data(blank->index(0, 0), Qt::ToolTipRole).isValid());
}

TEST(QxtCsvModel, HeaderRow)
{
    auto model = load("h1,h2\n1,2,3\n", true);
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "h2");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toInt(), 3);
    EXPECT_EQ(model->headerData(0, Qt::Vertical).toInt(), 1);
    EXPECT_EQ(written(*model, true), "\"h1\",\"h2\",\"\"\n\"1\",\"2\",\"3\"\n");
}

TEST(QxtCsvModel, EditingAndWriting)
{
    auto model = load("a,\"b\"\nonly\n,,\n");
    EXPECT_EQ(written(*model), "\"a\",\"\"b\"\",\"\"\n\"only\",\"\",\"\"\n\"\",\"\",\"\"\n");
    EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);

    int changed = 0;
    QObject::connect(model.get(), &QAbstractItemModel::dataChanged, [&changed]() { changed++; });
    EXPECT_TRUE(model->setData(model->index(1, 2), "v"));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(rowOf(*model, 1), QStringList({"only", "", "v"}));
    EXPECT_FALSE(model->setData(model->index(1, 2), "v", Qt::ToolTipRole));
    EXPECT_FALSE(model->setData(model->index(5, 0), "v"));

    EXPECT_TRUE(model->insertRows(10, 2));
    EXPECT_EQ(model->rowCount(), 5);
    EXPECT_EQ(model->data(model->index(4, 0)).toString(), "");
    EXPECT_TRUE(model->insertColumn(1));
    EXPECT_EQ(model->columnCount(), 4);
    EXPECT_EQ(rowOf(*model, 1), QStringList({"only", "", "", "v"}));

    EXPECT_TRUE(model->removeColumns(2, 10));
    EXPECT_EQ(model->columnCount(), 2);
    EXPECT_EQ(rowOf(*model, 1), QStringList({"only", ""}));
    EXPECT_TRUE(model->removeRows(3, 9));
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_FALSE(model->removeRows(3, 1));
    EXPECT_FALSE(model->removeColumns(2, 1));
    EXPECT_EQ(written(*model), "\"a\",\"\"\n\"only\",\"\"\n\"\",\"\"\n");
}

TEST(QxtCsvModel, FileRoundTripReplacesTarget)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.csv");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old content that is longer than the new one\n");
    }
    auto model = load("p,q\n");
    model->toCSV(path, false, QChar(','));
    QxtCsvModel back(path, nullptr, false, QChar(','));
    ASSERT_EQ(back.rowCount(), 1);
    EXPECT_EQ(rowOf(back, 0), QStringList({"\"p\"", "\"q\""}));
    QxtCsvModel missing(dir.filePath("none.csv"), nullptr, false, QChar(','));
    EXPECT_EQ(missing.rowCount(), 0);
}
