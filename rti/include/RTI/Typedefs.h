// IEEE 1516.1-2010 rti1516e API: the collection types and supplemental callback information.
#pragma once

#include "RTI/Enums.h"
#include "RTI/Handle.h"
#include "RTI/ApiConfig.h"
#include "RTI/VariableLengthData.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rti1516e {

typedef std::set<AttributeHandle> AttributeHandleSet;
typedef std::set<FederateHandle> FederateHandleSet;
typedef std::set<DimensionHandle> DimensionHandleSet;
typedef std::set<RegionHandle> RegionHandleSet;

typedef std::map<AttributeHandle, VariableLengthData> AttributeHandleValueMap;
typedef std::map<ParameterHandle, VariableLengthData> ParameterHandleValueMap;

typedef std::pair<AttributeHandleSet, RegionHandleSet> AttributeHandleSetRegionHandleSetPair;
typedef std::vector<AttributeHandleSetRegionHandleSetPair> AttributeHandleSetRegionHandleSetPairVector;

typedef std::pair<FederateHandle, SaveStatus> FederateHandleSaveStatusPair;
typedef std::vector<FederateHandleSaveStatusPair> FederateHandleSaveStatusPairVector;

typedef std::pair<FederateHandle, RestoreStatus> FederateHandleRestoreStatusPair;
typedef std::vector<FederateHandleRestoreStatusPair> FederateHandleRestoreStatusPairVector;

struct RTI_EXPORT FederationExecutionInformation {
    FederationExecutionInformation() {}
    FederationExecutionInformation(std::wstring const& federationExecutionName_,
                                   std::wstring const& logicalTimeImplementationName_)
        : federationExecutionName(federationExecutionName_),
          logicalTimeImplementationName(logicalTimeImplementationName_) {}

    std::wstring federationExecutionName;
    std::wstring logicalTimeImplementationName;
};

typedef std::vector<FederationExecutionInformation> FederationExecutionInformationVector;

struct RTI_EXPORT SupplementalReflectInfo {
    SupplementalReflectInfo() : hasProducingFederate(false), hasSentRegions(false) {}
    explicit SupplementalReflectInfo(FederateHandle const& producingFederate_)
        : hasProducingFederate(true), hasSentRegions(false), producingFederate(producingFederate_) {}
    explicit SupplementalReflectInfo(RegionHandleSet const& sentRegions_)
        : hasProducingFederate(false), hasSentRegions(true), sentRegions(sentRegions_) {}
    SupplementalReflectInfo(FederateHandle const& producingFederate_, RegionHandleSet const& sentRegions_)
        : hasProducingFederate(true),
          hasSentRegions(true),
          producingFederate(producingFederate_),
          sentRegions(sentRegions_) {}

    bool hasProducingFederate;
    bool hasSentRegions;
    FederateHandle producingFederate;
    RegionHandleSet sentRegions;
};

struct RTI_EXPORT SupplementalReceiveInfo {
    SupplementalReceiveInfo() : hasProducingFederate(false), hasSentRegions(false) {}
    explicit SupplementalReceiveInfo(FederateHandle const& producingFederate_)
        : hasProducingFederate(true), hasSentRegions(false), producingFederate(producingFederate_) {}
    explicit SupplementalReceiveInfo(RegionHandleSet const& sentRegions_)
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

struct RTI_EXPORT SupplementalRemoveInfo {
    SupplementalRemoveInfo() : hasProducingFederate(false) {}
    explicit SupplementalRemoveInfo(FederateHandle const& producingFederate_)
        : hasProducingFederate(true), producingFederate(producingFederate_) {}

    bool hasProducingFederate;
    FederateHandle producingFederate;
};

}  // namespace rti1516e
