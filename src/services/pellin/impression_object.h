/*
 * Holds one ad impression as read from the network's JSON; PellinADService adds its
 * publisher_revenue to a running sum and passes the record to AttrioService.
 */
#pragma once

#include <string>

#include "data/named_fields.h"

namespace OrloFramework::AD {

/// What one shown ad earned, as the ad network reports it.
struct ImpressionObject {
    std::string id;
    std::string adunit_id;
    std::string adunit_name;
    std::string adunit_format;
    std::string adgroup_id;
    std::string adgroup_name;
    std::string adgroup_type;
    std::string currency;
    std::string country;
    std::string app_version;
    int adgroup_priority = 0;
    double publisher_revenue = 0;
    std::string network_name;
    std::string network_placement_id;
    std::string precision;

    // ReadServiceRecord looks these names up as JSON keys, so renaming a member changes its key,
    // and a member left out of the list keeps its default.
    NAMED_FIELDS(ImpressionObject, id, adunit_id, adunit_name, adunit_format, adgroup_id, adgroup_name, adgroup_type,
                 currency, country, app_version, adgroup_priority, publisher_revenue, network_name,
                 network_placement_id, precision);
};

}  // namespace OrloFramework::AD
