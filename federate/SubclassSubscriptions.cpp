/*
 * Extends the federate's object and interaction subscriptions down the class tree.
 * noteObjectClassSubscription collects, per object class handle, every attribute subscribed so
 * far. subscribeSubclasses reads the class paths of the FOM module files, then handles each class
 * below a subscribed one that is not subscribed itself: an object class gets its nearest
 * subscribed ancestor's attribute set, and an interaction class is subscribed as it is. A
 * subscribed class counts only when its handle already has a dotted path in m_objectClassPaths or
 * m_interactionClassPaths, so those maps and the noted subscriptions must be filled first. Each
 * subclass subscribed gets its ancestor and path recorded, and names the RTI does not know go to
 * the missing sets.
 */
#include "federate/HlaFederate.h"

#include "federate/FederateText.h"
#include "federate/FomClassTree.h"

namespace {

// The nearest proper ancestor of a dotted class path among the subscribed classes, or null.
template <typename Handle>
const Handle* nearestSubscribedAncestor(const std::string& path, const std::map<std::string, Handle>& subscribed)
{
    // Starts at the last dot, so the path itself is never tried, and walks outward: "A.B.C" tries
    // "A.B", then "A", then stops. dot > 0 keeps dot - 1 from wrapping and keeps an empty prefix
    // from being looked up.
    for (std::size_t dot = path.rfind('.'); dot != std::string::npos && dot > 0; dot = path.rfind('.', dot - 1)) {
        const auto found = subscribed.find(path.substr(0, dot));
        if (found != subscribed.end())
            return &found->second;
    }
    return nullptr;
}

QString leafName(const std::string& path)
{
    const QString text = QString::fromStdString(path);
    // lastIndexOf gives -1 when there is no dot, so the whole text comes back; "A.B.C" gives "C".
    return text.mid(text.lastIndexOf('.') + 1);
}

} // namespace

void HlaFederate::noteObjectClassSubscription(rti1516e::ObjectClassHandle objectClass,
                                              const rti1516e::AttributeHandleSet& attributes)
{
    // operator[] makes an entry even for an empty set, and repeated calls add to it, so the entry
    // holds every attribute noted for the class.
    m_subscribedObjectClasses[objectClass].insert(attributes.begin(), attributes.end());
}

void HlaFederate::subscribeSubclasses()
{
    FomClassPaths catalog;
    for (const QString& file : fomModuleFiles())
        if (!readFomClassPaths(file, catalog))
            emit debugMessage(QString("Could not read the classes of FOM module %1").arg(file));

    // Keyed by dotted path so that nearestSubscribedAncestor can look up prefixes. A subscribed
    // handle without a known path is left out and so never serves as an ancestor.
    std::map<std::string, rti1516e::ObjectClassHandle> objectClasses;
    for (const auto& subscribed : m_subscribedObjectClasses) {
        const auto path = m_objectClassPaths.find(subscribed.first);
        if (path != m_objectClassPaths.end())
            objectClasses.emplace(path->second, subscribed.first);
    }
    std::map<std::string, rti1516e::InteractionClassHandle> interactionClasses;
    for (const auto& subscribed : m_subscribedInteractionClasses) {
        const auto path = m_interactionClassPaths.find(subscribed);
        if (path != m_interactionClassPaths.end())
            interactionClasses.emplace(path->second, subscribed);
    }

    for (const std::string& path : catalog.objectClasses) {
        const rti1516e::ObjectClassHandle* ancestor = nearestSubscribedAncestor(path, objectClasses);
        // Classes subscribed under their own path keep their own subscription, and classes under
        // no subscribed ancestor are not touched.
        if (objectClasses.count(path) || !ancestor)
            continue;
        // at() finds the entry, because the ancestor handle came from the keys of
        // m_subscribedObjectClasses.
        const rti1516e::AttributeHandleSet& attributes = m_subscribedObjectClasses.at(*ancestor);
        try {
            // A class of a module the federation was not made from is unknown to the RTI: nothing to subscribe
            // until a federate joining later brings that module.
            const rti1516e::ObjectClassHandle subclass =
                m_rtiAmbassador->getObjectClassHandle(QString::fromStdString(path).toStdWString());
            // A handle that is already subscribed under another path is skipped. So is a subclass
            // whose ancestor was noted with no attributes.
            if (m_subscribedObjectClasses.count(subclass) || attributes.empty())
                continue;
            m_rtiAmbassador->subscribeObjectClassAttributes(subclass, attributes, true, L"");
            m_objectClassAncestors[subclass] = *ancestor;
            // The path is stored so that a later subclass naming this one as its ancestor can
            // print its leaf name through at().
            m_objectClassPaths[subclass] = path;
            emit debugMessage(QString("Subscribed to subclass %1 as %2")
                                  .arg(leafName(path), leafName(m_objectClassPaths.at(*ancestor))));
        } catch (const rti1516e::NameNotFound&) {
            m_missingObjectClasses.insert(QString::fromStdString(path).toStdWString());
        } catch (const rti1516e::Exception& e) {
            emit debugMessage(QString("Failed to subscribe to subclass %1: %2").arg(leafName(path), exceptionText(e)));
        }
    }

    for (const std::string& path : catalog.interactionClasses) {
        const rti1516e::InteractionClassHandle* ancestor = nearestSubscribedAncestor(path, interactionClasses);
        if (interactionClasses.count(path) || !ancestor)
            continue;
        try {
            const rti1516e::InteractionClassHandle subclass =
                m_rtiAmbassador->getInteractionClassHandle(QString::fromStdString(path).toStdWString());
            // Unlike object classes, there is no attribute set to check, so only a handle that is
            // already subscribed is skipped.
            if (m_subscribedInteractionClasses.count(subclass))
                continue;
            m_rtiAmbassador->subscribeInteractionClass(subclass, true);
            m_interactionClassAncestors[subclass] = *ancestor;
            m_interactionClassPaths[subclass] = path;
            emit debugMessage(QString("Subscribed to interaction subclass %1 as %2")
                                  .arg(leafName(path), leafName(m_interactionClassPaths.at(*ancestor))));
        } catch (const rti1516e::NameNotFound&) {
            m_missingInteractionClasses.insert(QString::fromStdString(path).toStdWString());
        } catch (const rti1516e::Exception& e) {
            emit debugMessage(
                QString("Failed to subscribe to interaction subclass %1: %2").arg(leafName(path), exceptionText(e)));
        }
    }
}
