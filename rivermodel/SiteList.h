#pragma once
// The sites of a flow study.
#include "rivermodel/RiverSections.h"
#include "platform/SiteListOf.h"

using SiteList = SiteListOf<TRiverSite>;
