// Reads a remote CIFTI matrix for the Python tests.
// Usage: cifti_remote_reader URL [--user NAME --password PASS] [--via-file] [--log]
//                            [dims] [row N] [col N] [names D] [labels D M] [xml FILE]
// Prints one line per request; an error goes to stderr as "ERROR: <message>" with exit status 2.
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QFile>

#include "CiftiFile.h"
#include "CiftiLabelsMap.h"
#include "CiftiRemoteImpl.h"
#include "CiftiScalarsMap.h"
#include "GiftiLabel.h"
#include "LogManager.h"
#include "PelioException.h"
#include "PelioHttpManager.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {

void printFloats(const char* what, const std::vector<float>& values)
{
    std::printf("%s", what);
    for (float v : values) {
        std::printf(" %.9g", static_cast<double>(v));
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s URL [options] [commands]\n", argv[0]);
        return 1;
    }
    try {
        const AString url = args[1];
        AString user;
        AString password;
        bool viaFile = false;
        int i = 2;
        for (; i < args.size(); ++i) {
            if ((args[i] == "--user") && (i + 1 < args.size())) {
                user = args[++i];
            } else if ((args[i] == "--password") && (i + 1 < args.size())) {
                password = args[++i];
            } else if (args[i] == "--via-file") {
                viaFile = true;
            } else if (args[i] == "--log") {
                LogManager::createLogManager();
                PelioLogger::logger->setLevel(LogLevelEnum::ALL);
            } else {
                break;
            }
        }

        CiftiFile file;
        CiftiRemoteImpl direct;
        const CiftiXML* xml = nullptr;
        if (viaFile) {
            if (user.isEmpty()) {
                file.openURL(url);
            } else {
                file.openURL(url, user, password);
            }
            xml = &file.getCiftiXML();
        } else {
            if (!user.isEmpty()) {
                PelioHttpManager::setAuthentication(url, user, password);
            }
            direct.init(url);
            xml = &direct.getCiftiXML();
        }
        const int64_t columns = xml->getDimensionLength(0);
        const int64_t rows = xml->getDimensionLength(1);

        for (; i < args.size(); ++i) {
            const AString command = args[i];
            const bool hasArg = (i + 1 < args.size());
            if (command == "dims") {
                std::printf("dims %lld %lld\n", static_cast<long long>(columns), static_cast<long long>(rows));
            } else if ((command == "row") && hasArg) {
                const int64_t r = args[++i].toLongLong();
                std::vector<float> values(static_cast<std::size_t>(columns));
                if (viaFile) {
                    file.getRow(values.data(), r);
                } else {
                    direct.getRow(values.data(), std::vector<int64_t>{r}, false);
                }
                printFloats("row", values);
            } else if ((command == "col") && hasArg) {
                const int64_t c = args[++i].toLongLong();
                std::vector<float> values(static_cast<std::size_t>(rows));
                if (viaFile) {
                    file.getColumn(values.data(), c);
                } else {
                    direct.getColumn(values.data(), c);
                }
                printFloats("col", values);
            } else if ((command == "names") && hasArg) {
                const int dim = args[++i].toInt();
                std::printf("names");
                const int64_t length = xml->getDimensionLength(dim);
                for (int64_t m = 0; m < length; ++m) {
                    const AString name = (xml->getMappingType(dim) == CiftiMappingType::LABELS)
                                             ? xml->getLabelsMap(dim).getMapName(m)
                                             : xml->getScalarsMap(dim).getMapName(m);
                    std::printf("\t%s", name.toUtf8().constData());
                }
                std::printf("\n");
            } else if ((command == "labels") && (i + 2 < args.size())) {
                const int dim = args[++i].toInt();
                const int64_t map = args[++i].toLongLong();
                const GiftiLabelTable* table = xml->getLabelsMap(dim).getMapLabelTable(map);
                for (int32_t key : table->getKeys()) {
                    float rgba[4];
                    table->getLabelColor(key, rgba);
                    std::printf("label\t%d\t%s\t%.9g\t%.9g\t%.9g\t%.9g\n", key,
                                table->getLabelName(key).toUtf8().constData(), static_cast<double>(rgba[0]),
                                static_cast<double>(rgba[1]), static_cast<double>(rgba[2]),
                                static_cast<double>(rgba[3]));
                }
            } else if ((command == "xml") && hasArg) {
                QFile out(args[++i]);
                if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                    std::fprintf(stderr, "ERROR: cannot write %s\n", out.fileName().toUtf8().constData());
                    return 1;
                }
                out.write(xml->writeXMLToString().toUtf8());
            } else {
                std::fprintf(stderr, "unknown command %s\n", command.toUtf8().constData());
                return 1;
            }
            std::fflush(stdout);
        }
    } catch (const PelioException& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "ERROR: %s\n", e.whatString().toUtf8().constData());
        return 2;
    }
    return 0;
}
