# Which servers a build belongs to: what their first message must say, and each profile's load balancer.
set(VELMOR_APP_CODE 1 CACHE STRING "The game that a server must belong to")
set(VELMOR_SZ_ID 2 CACHE STRING "The service that a server must belong to")
set(VELMOR_COUNTRY_CODE 3 CACHE STRING "The country that a server must belong to")

# The hosts are this machine until a build names its own; the ports are those of each profile's load balancer.
set(profiles "")
foreach(profile_port Studio1:5015 Studio2:5015 Localhost:5015 Hot:6115 Alpha:6215 Qa:6115 Public:6115)
  string(REPLACE ":" ";" profile_port ${profile_port})
  list(GET profile_port 0 profile)
  list(GET profile_port 1 port)
  string(TOUPPER VELMOR_${profile}_URL setting)
  set(${setting} "http://127.0.0.1:${port}" CACHE STRING "Load balancer of the server profile ${profile}")
  string(APPEND profiles "{\"${profile}\", R\"url(${${setting}})url\"}, ")
endforeach()

file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/net_settings/built_in_net_settings.h @ONLY CONTENT [[
#pragma once
constexpr int kBuiltInAppCode = @VELMOR_APP_CODE@;
constexpr int kBuiltInSzId = @VELMOR_SZ_ID@;
constexpr int kBuiltInCountryCode = @VELMOR_COUNTRY_CODE@;
constexpr const char* kBuiltInProfiles[][2] = {@profiles@};
]])
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/net/config/net_settings.cpp
                            PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_CURRENT_BINARY_DIR}/net_settings)
