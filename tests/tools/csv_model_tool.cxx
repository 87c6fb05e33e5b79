// Reads a CSV file through the table model and prints its cells as JSON rows,
// or (with --write) reads one file and writes it back out through the model.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <cstdio>
#include <cstring>

#include "QxtCsvModel.h"

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--write") == 0) {
        QxtCsvModel model(QString::fromLocal8Bit(argv[2]), nullptr, false, ',');
        model.toCSV(QString::fromLocal8Bit(argv[3]), false, ',');
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: csv_model_tool FILE | --write IN OUT\n");
        return 2;
    }
    QxtCsvModel model(QString::fromLocal8Bit(argv[1]), nullptr, false, ',');
    QJsonArray rows;
    for (int r = 0; r < model.rowCount(); r++) {
        QJsonArray row;
        for (int c = 0; c < model.columnCount(); c++) {
            row.append(model.data(model.index(r, c)).toString());
        }
        rows.append(row);
    }
    const QByteArray json = QJsonDocument(rows).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    return 0;
}
