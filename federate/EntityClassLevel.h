#pragma once

#include <cstdint>

// The entity classes of the FOM tree by number. AttributeConfig::classLevels names the classes that carry an
// attribute with these numbers; a class's own list holds its level and its ancestors' (Human: 0, 1, 3, 4).
enum EntityClassLevel : std::uint32_t
{
    BaseEntityLevel = 0,
    PhysicalEntityLevel = 1,
    PlatformLevel = 2,
    LifeformLevel = 3,
    HumanLevel = 4,
    CulturalFeatureLevel = 5,
    MunitionLevel = 6,
    NetnAircraftLevel = 7,
    NetnAmphibiousVehicleLevel = 8,
    NetnGroundVehicleLevel = 9,
    NetnMultiDomainPlatformLevel = 10,
    NetnSpacecraftLevel = 11,
    NetnSubmersibleVesselLevel = 12,
    NetnSurfaceVesselLevel = 13,
    ZexSurfaceVesselLevel = 14,
    NetnHumanLevel = 15,
    NetnNonHumanLevel = 16,
    NetnCulturalFeatureLevel = 17,
    NetnMunitionLevel = 18,
};
