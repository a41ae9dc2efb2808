// A second federate for end-to-end tests: joins the embedded RTI beside the federate under test and publishes
// whatever a test asks for, naming classes, attributes and parameters by their FOM names.
//
//   PublishingFederate publisher(L"Exercise", {L"RPR_FOM_v2.0_1516-2010.xml"});
//   auto tank = publisher.registerInstance(L"BaseEntity.PhysicalEntity.Platform.GroundVehicle", L"Tank1");
//   publisher.update(tank, {{L"Marking", WireWriter().marking("T1").data()}});
//   publisher.send(L"WeaponFire", {{L"FiringObjectIdentifier", WireWriter().rawText("Tank1").data()}});
//
// Nothing reaches the other federate until it evokes its callbacks. Requests for current values reach this
// federate only when it evokes: evoke() answers each with the last values it sent for those attributes.
#pragma once

// RTI1516.h first: some RTIs' RTIambassador.h uses std::unique_ptr without including <memory>.
#include "RTI/RTI1516.h"
#include "RTI/NullFederateAmbassador.h"

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class PublishingFederate : public rti1516e::NullFederateAmbassador {
public:
    // Attribute or parameter name -> encoded value.
    using Values = std::map<std::wstring, rti1516e::VariableLengthData>;

    // Connects (to the RTI the designator names; empty: the RTI's default) and joins the federation execution
    // as federateName. With fomModules it first creates the execution from them (an execution that already
    // exists is joined as it is). joinModules are added to the federation's at the join. Throws the RTI's
    // exceptions.
    explicit PublishingFederate(std::wstring const& federationName,
                                std::vector<std::wstring> const& fomModules = std::vector<std::wstring>(),
                                std::wstring const& federateName = L"PublishingFederate",
                                std::wstring const& localSettingsDesignator = std::wstring(),
                                std::vector<std::wstring> const& joinModules = std::vector<std::wstring>());
    // Resigns, deleting every instance it still has, and disconnects.
    ~PublishingFederate() override;
    PublishingFederate(PublishingFederate const&) = delete;
    PublishingFederate& operator=(PublishingFederate const&) = delete;

    rti1516e::RTIambassador& rti() { return *m_rti; }
    rti1516e::FederateHandle handle() const { return m_handle; }

    // Registers an instance of the class (qualified name, with or without "HLAobjectRoot."), under the name
    // when one is given (reserving it first: the wait for the RTI's answer lasts at most reservationWait, and
    // no answer throws RTIinternalError where a refusal throws ObjectInstanceNameInUse). Every attribute of the
    // class is published and owned.
    rti1516e::ObjectInstanceHandle registerInstance(std::wstring const& className,
                                                    std::wstring const& instanceName = L"");
    // The same on any RTI: the class is published with the attributes named (at the first registration of the
    // class; later registrations of it publish nothing more).
    rti1516e::ObjectInstanceHandle registerInstance(std::wstring const& className, std::wstring const& instanceName,
                                                    std::vector<std::wstring> const& attributes);
    // Publishes the class with the attributes named, or the interaction class, ahead of the first registration or
    // send (an RTI whose federates live in separate processes tells subscribers of a publication a moment later).
    void publishObjectClass(std::wstring const& className, std::vector<std::wstring> const& attributes);
    void publishInteraction(std::wstring const& interactionClassName) { publishedInteraction(interactionClassName); }
    void update(rti1516e::ObjectInstanceHandle instance, Values const& attributes,
                rti1516e::VariableLengthData const& tag = rti1516e::VariableLengthData());
    // The same with an HLAfloat64Time time stamp: subscribers get the timed reflect callback.
    void updateAt(rti1516e::ObjectInstanceHandle instance, Values const& attributes, double time,
                  rti1516e::VariableLengthData const& tag = rti1516e::VariableLengthData());
    void deleteInstance(rti1516e::ObjectInstanceHandle instance,
                        rti1516e::VariableLengthData const& tag = rti1516e::VariableLengthData());
    void deleteInstanceAt(rti1516e::ObjectInstanceHandle instance, double time,
                          rti1516e::VariableLengthData const& tag = rti1516e::VariableLengthData());
    // Sends an interaction of the class (qualified name, with or without "HLAinteractionRoot.").
    void send(std::wstring const& interactionClassName, Values const& parameters,
              rti1516e::VariableLengthData const& tag = rti1516e::VariableLengthData());
    void sendAt(std::wstring const& interactionClassName, Values const& parameters, double time,
                rti1516e::VariableLengthData const& tag = rti1516e::VariableLengthData());

    // Delivers this federate's queued callbacks, answering requests for current values.
    void evoke();
    // The last value sent for each attribute of the instance.
    Values lastValues(rti1516e::ObjectInstanceHandle instance) const;
    // How many provideAttributeValueUpdate requests evoke() has answered.
    int providedCount() const { return m_providedCount; }

    // How long registerInstance waits for the answer to a name reservation; 10 s unless set.
    void setReservationWait(std::chrono::milliseconds wait) { m_reservationWait = wait; }

    void objectInstanceNameReservationSucceeded(std::wstring const& name) override;
    void objectInstanceNameReservationFailed(std::wstring const& name) override;
    void provideAttributeValueUpdate(rti1516e::ObjectInstanceHandle instance,
                                     rti1516e::AttributeHandleSet const& attributes,
                                     rti1516e::VariableLengthData const& tag) override;

private:
    struct Published {
        rti1516e::ObjectClassHandle objectClass;
        rti1516e::AttributeHandleValueMap lastValues;
    };

    rti1516e::AttributeHandleValueMap encode(rti1516e::ObjectInstanceHandle instance, Values const& attributes);
    rti1516e::ParameterHandleValueMap encode(rti1516e::InteractionClassHandle interactionClass,
                                             Values const& parameters);
    rti1516e::InteractionClassHandle publishedInteraction(std::wstring const& name);
    void remember(rti1516e::ObjectInstanceHandle instance, rti1516e::AttributeHandleValueMap const& values);

    std::wstring m_federationName;
    std::unique_ptr<rti1516e::RTIambassador> m_rti;
    rti1516e::FederateHandle m_handle;
    std::set<rti1516e::ObjectClassHandle> m_publishedClasses;
    std::set<rti1516e::InteractionClassHandle> m_publishedInteractions;
    std::map<rti1516e::ObjectInstanceHandle, Published> m_instances;
    std::map<std::wstring, bool> m_reservations;  // name -> succeeded, once answered
    int m_providedCount = 0;
    std::chrono::milliseconds m_reservationWait{10000};
};
