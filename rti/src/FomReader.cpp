// Reads FOM modules in the IEEE 1516-2010 OMT XML form: <objectModel> holding <objects> and <interactions>
// trees of nested <objectClass>/<interactionClass> elements, each with <name> and its <attribute>/<parameter>
// elements, plus <updateRates>. Everything else in a module is skipped.
#include "Fom.h"

#include "RTI/Exception.h"

#include <QFile>
#include <QString>
#include <QUrl>
#include <QXmlStreamReader>

#include <cmath>

namespace rti1516e {
namespace embedded {

namespace {

// Deeper than any real object model (the RPR FOM's deepest class sits at level 8). The bound also keeps the
// recursive reading and merging off the end of the stack, and the qualified names short.
constexpr int kMaxClassDepth = 64;

// Pulls one module from the device with QXmlStreamReader; each read helper starts just after a
// start tag and returns once that element's end tag is consumed, and every failure leaves through
// failAt as ErrorReadingFDD.
class ModuleReader {
public:
    ModuleReader(std::wstring designator, QIODevice* device) : m_designator(std::move(designator)), m_xml(device) {}

    FomModule read() {
        FomModule module;
        module.designator = m_designator;
        // Looks for the root element; if the document ends without one, nextChild has already
        // thrown when the reader stopped on an error.
        if (nextChild()) {
            if (m_xml.name() != QLatin1String("objectModel"))
                fail(L"the root element is <" + m_xml.name().toString().toStdWString() + L">, not <objectModel>");
            while (nextChild()) {
                if (m_xml.name() == QLatin1String("objects"))
                    readTree(module.objectRoots, QStringLiteral("objectClass"), QStringLiteral("attribute"),
                             L"HLAobjectRoot");
                else if (m_xml.name() == QLatin1String("interactions"))
                    readTree(module.interactionRoots, QStringLiteral("interactionClass"), QStringLiteral("parameter"),
                             L"HLAinteractionRoot");
                else if (m_xml.name() == QLatin1String("updateRates"))
                    readUpdateRates(module);
                else
                    m_xml.skipCurrentElement();
            }
        }
        while (!m_xml.atEnd()) m_xml.readNext();  // a well-formed tail must still be checked
        checkReader();
        return module;
    }

private:
    // Advances to the next child element of the current element; false at the end of the current element.
    bool nextChild() {
        // Text, comments and other tokens between elements are passed over; an EndElement means
        // the current element has closed.
        while (!m_xml.atEnd()) {
            QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::StartElement) return true;
            if (token == QXmlStreamReader::EndElement) return false;
        }
        // Reaching the end also happens on a reader error, which must throw here rather than pass
        // as an ordinary end of the element.
        checkReader();
        return false;
    }

    void readTree(std::vector<ModuleClass>& roots, QString const& classTag, QString const& memberTag,
                  std::wstring const& rootName) {
        while (nextChild()) {
            if (m_xml.name() != classTag) {
                m_xml.skipCurrentElement();
                continue;
            }
            long long line = m_xml.lineNumber();
            ModuleClass root = readClass(classTag, memberTag, 1);
            // Every top class must be the root itself; a module may list the root several times,
            // and merging puts each into the same root class.
            if (root.name != rootName)
                failAt(line, L"the top " + classTag.toStdWString() + L" is \"" + root.name + L"\", not " + rootName);
            roots.push_back(std::move(root));
        }
    }

    ModuleClass readClass(QString const& classTag, QString const& memberTag, int depth) {
        ModuleClass result;
        result.line = m_xml.lineNumber();
        // Checked on entry before any child is read; top classes start at depth 1, so 64 nested
        // levels are allowed.
        if (depth > kMaxClassDepth)
            fail(L"<" + classTag.toStdWString() + L"> nested deeper than " + std::to_wstring(kMaxClassDepth) +
                 L" levels");
        while (nextChild()) {
            if (m_xml.name() == QLatin1String("name"))
                result.name = text();
            else if (m_xml.name() == memberTag)
                result.members.push_back(readMember(memberTag));
            else if (m_xml.name() == classTag)
                result.children.push_back(readClass(classTag, memberTag, depth + 1));
            else
                m_xml.skipCurrentElement();
        }
        // nextChild's false may come from a reader error, so this throws before a half-read
        // element is validated.
        checkReader();
        // Checked after the whole element because <name> may come after the members.
        checkName(result.name, result.line, classTag);
        return result;
    }

    FomMemberDef readMember(QString const& memberTag) {
        FomMemberDef result;
        long long line = m_xml.lineNumber();
        while (nextChild()) {
            if (m_xml.name() == QLatin1String("name"))
                result.name = text();
            else if (m_xml.name() == QLatin1String("dataType"))
                result.dataType = text();
            else if (m_xml.name() == QLatin1String("transportation"))
                result.transportation = text();
            else if (m_xml.name() == QLatin1String("order"))
                result.order = text();
            else
                m_xml.skipCurrentElement();
        }
        checkReader();
        checkName(result.name, line, memberTag);
        return result;
    }

    // Only <updateRate> children count, each needing a name and a rate; repeated names are kept in
    // order and checked by Fom::merge.
    void readUpdateRates(FomModule& module) {
        while (nextChild()) {
            if (m_xml.name() != QLatin1String("updateRate")) {
                m_xml.skipCurrentElement();
                continue;
            }
            long long line = m_xml.lineNumber();
            std::wstring name;
            QString rate;
            while (nextChild()) {
                if (m_xml.name() == QLatin1String("name"))
                    name = text();
                else if (m_xml.name() == QLatin1String("rate"))
                    rate = QString::fromStdWString(text());
                else
                    m_xml.skipCurrentElement();
            }
            checkReader();
            checkName(name, line, QStringLiteral("updateRate"));
            bool ok = false;
            // E.g. "2.5" gives 2.5 and "0" is allowed, while "-1" or "fast" fail.
            double value = rate.toDouble(&ok);
            // toDouble accepts "nan" and "inf", which are no rates.
            if (!ok || !std::isfinite(value) || value < 0)
                failAt(line, L"update rate \"" + name + L"\" has no valid <rate>");
            module.updateRates.emplace_back(name, value);
        }
    }

    std::wstring text() {
        // ErrorOnUnexpectedElement makes a nested element inside a text element a reader error;
        // afterwards the reader sits on this element's end tag, so the caller's next nextChild
        // moves on to the sibling.
        QString value = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        checkReader();
        // Whitespace from indented XML is trimmed, so a name of only spaces becomes empty and
        // fails checkName.
        return value.trimmed().toStdWString();
    }

    void checkName(std::wstring const& name, long long line, QString const& tag) {
        if (name.empty()) failAt(line, L"<" + tag.toStdWString() + L"> without a <name>");
        // FomTree joins qualified names with dots, so a dotted name would blur lookups such as A.B
        // between a class B under A and a class named A.B.
        if (name.find(L'.') != std::wstring::npos)
            failAt(line, L"the name \"" + name + L"\" of a <" + tag.toStdWString() + L"> contains a dot");
    }

    void checkReader() {
        if (m_xml.hasError()) failAt(m_xml.lineNumber(), m_xml.errorString().toStdWString());
    }

    [[noreturn]] void fail(std::wstring const& message) { failAt(m_xml.lineNumber(), message); }

    [[noreturn]] void failAt(long long line, std::wstring const& message) {
        throw ErrorReadingFDD(L"Error reading FOM module \"" + m_designator + L"\" at line " + std::to_wstring(line) +
                              L": " + message);
    }

    std::wstring m_designator;
    QXmlStreamReader m_xml;
};

}  // namespace

FomModule readFomModule(std::wstring const& designator) {
    QString path = QString::fromStdWString(designator);
    // A file: URL, matched without regard to case, is turned into a local path; other designators
    // are used as paths as given.
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) path = QUrl(path).toLocalFile();
    QFile file(path);
    // An empty designator is reported on its own rather than with the file's error text.
    if (designator.empty() || !file.open(QIODevice::ReadOnly))
        throw CouldNotOpenFDD(
            L"Could not open FOM module \"" + designator + L"\"" +
            (designator.empty() ? std::wstring(L": empty designator") : L": " + file.errorString().toStdWString()));
    // The QFile stays open for the whole read and closes when this function returns or throws.
    return ModuleReader(designator, &file).read();
}

}  // namespace embedded
}  // namespace rti1516e
