// IEEE 1516.1-2010 rti1516e API: the collection types and supplemental callback information.
#pragma once

#include "RTI/ApiConfig.h"
#include "RTI/Enums.h"
#include "RTI/Handle.h"
#include "RTI/VariableLengthData.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rti1516e {

// std::set keeps handles unique and ordered by the handle type's operator<, so inserting a handle
// twice leaves one entry and iteration follows that ordering.
typedef std::set<AttributeHandle> AttributeHandleSet;
typedef std::set<FederateHandle> FederateHandleSet;
typedef std::set<DimensionHandle> DimensionHandleSet;
typedef std::set<RegionHandle> RegionHandleSet;

// One value per handle; a second insert with the same key keeps the first value, while operator[]
// overwrites it.
typedef std::map<AttributeHandle, VariableLengthData> AttributeHandleValueMap;
typedef std::map<ParameterHandle, VariableLengthData> ParameterHandleValueMap;

// Each pair groups a set of attributes with a set of regions; nothing in the vector type stops one
// attribute from appearing in several pairs.
typedef std::pair<AttributeHandleSet, RegionHandleSet> AttributeHandleSetRegionHandleSetPair;
typedef std::vector<AttributeHandleSetRegionHandleSetPair> AttributeHandleSetRegionHandleSetPairVector;

typedef std::pair<FederateHandle, SaveStatus> FederateHandleSaveStatusPair;
typedef std::vector<FederateHandleSaveStatusPair> FederateHandleSaveStatusPairVector;

// A federate's restore state, with its handle before the restore and the one it holds after it.
class RTI_EXPORT FederateRestoreStatus {
public:
    // All three fields are set here and there is no default constructor, so resizing a
    // FederateRestoreStatusVector without supplying a value does not compile.
    FederateRestoreStatus(FederateHandle const& preHandle, FederateHandle const& postHandle, RestoreStatus rStatus)
        : preRestoreHandle(preHandle), postRestoreHandle(postHandle), status(rStatus) {}

    FederateHandle preRestoreHandle;
    FederateHandle postRestoreHandle;
    RestoreStatus status;
};

typedef std::vector<FederateRestoreStatus> FederateRestoreStatusVector;

class RTI_EXPORT FederationExecutionInformation {
public:
    FederationExecutionInformation(std::wstring const& federationExecutionName_,
                                   std::wstring const& logicalTimeImplementationName_)
        : federationExecutionName(federationExecutionName_),
          logicalTimeImplementationName(logicalTimeImplementationName_) {}

    std::wstring federationExecutionName;
    std::wstring logicalTimeImplementationName;
};

typedef std::vector<FederationExecutionInformation> FederationExecutionInformationVector;

// The one-argument constructors convert implicitly: callers may pass a FederateHandle or a RegionHandleSet
// where the information is expected.
class RTI_EXPORT SupplementalReflectInfo {
public:
    // Both flags are false; producingFederate and sentRegions are default-constructed and carry no
    // meaning until a flag says so.
    SupplementalReflectInfo() : hasProducingFederate(false), hasSentRegions(false) {}
    // Not explicit, so ReflectCallback's SupplementalReflectInfo(m_producer) and any
    // FederateHandle argument reach this form, which sets hasProducingFederate even for a handle
    // that is not valid.
    SupplementalReflectInfo(FederateHandle const& producingFederate_)
        : hasProducingFederate(true), hasSentRegions(false), producingFederate(producingFederate_) {}
    SupplementalReflectInfo(RegionHandleSet const& sentRegions_)
        : hasProducingFederate(false), hasSentRegions(true), sentRegions(sentRegions_) {}
    SupplementalReflectInfo(FederateHandle const& producingFederate_, RegionHandleSet const& sentRegions_)
        : hasProducingFederate(true),
          hasSentRegions(true),
          producingFederate(producingFederate_),
          sentRegions(sentRegions_) {}

    // Readers check these flags before the fields below; the fields are always constructed, so
    // reading one whose flag is false yields a default value, not an error.
    bool hasProducingFederate;
    bool hasSentRegions;
    FederateHandle producingFederate;
    RegionHandleSet sentRegions;
};

class RTI_EXPORT SupplementalReceiveInfo {
public:
    // Same layout and rules as SupplementalReflectInfo; ReceiveCallback uses the FederateHandle
    // form.
    SupplementalReceiveInfo() : hasProducingFederate(false), hasSentRegions(false) {}
    SupplementalReceiveInfo(FederateHandle const& producingFederate_)
        : hasProducingFederate(true), hasSentRegions(false), producingFederate(producingFederate_) {}
    SupplementalReceiveInfo(RegionHandleSet const& sentRegions_)
        : hasProducingFederate(false), hasSentRegions(true), sentRegions(sentRegions_) {}
    SupplementalReceiveInfo(FederateHandle const& producingFederate_, RegionHandleSet const& sentRegions_)
        : hasProducingFederate(true),
          hasSentRegions(true),
          producingFederate(producingFederate_),
          sentRegions(sentRegions_) {}

    bool hasProducingFederate;
    bool hasSentRegions;
    FederateHandle producingFederate;
    RegionHandleSet sentRegions;
};

class RTI_EXPORT SupplementalRemoveInfo {
public:
    // Carries no regions; RemoveCallback keeps this default form when its producer handle is not
    // isValid.
    SupplementalRemoveInfo() : hasProducingFederate(false) {}
    SupplementalRemoveInfo(FederateHandle const& producingFederate_)
        : hasProducingFederate(true), producingFederate(producingFederate_) {}

    bool hasProducingFederate;
    FederateHandle producingFederate;
};

}  // namespace rti1516e
