#include "federate/FomClassTree.h"

#include <QFile>
#include <QXmlStreamReader>

#include <vector>

namespace {

// A class element still open: its kind, its dotted path once its name is read, and the element depth it
// starts at (its own name is the <name> one level below).
struct OpenClass
{
    bool interaction;
    std::string path;
    int depth;
};

} // namespace

bool readFomClassPaths(const QString& file, FomClassPaths& paths)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&input);
    std::vector<OpenClass> open;
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringRef element = reader.name();
            if (element == QLatin1String("objectClass") || element == QLatin1String("interactionClass")) {
                open.push_back({element == QLatin1String("interactionClass"), std::string(), depth});
            } else if (element == QLatin1String("name") && !open.empty() && open.back().depth == depth - 1 &&
                       open.back().path.empty()) {
                const std::string name = reader.readElementText().trimmed().toStdString();
                --depth; // readElementText consumed the end of the element
                OpenClass& current = open.back();
                // A class under a parent whose name was never read has no path either.
                const OpenClass* parent = open.size() > 1 ? &open[open.size() - 2] : nullptr;
                if (name.empty() || (parent && (parent->path.empty() || parent->interaction != current.interaction)))
                    continue;
                current.path = parent ? parent->path + "." + name : name;
                (current.interaction ? paths.interactionClasses : paths.objectClasses).insert(current.path);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (!open.empty() && open.back().depth == depth)
                open.pop_back();
            --depth;
        }
    }
    return !reader.hasError();
}
