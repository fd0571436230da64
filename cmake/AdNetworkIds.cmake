# Who the game is to the ad network. Each build supplies the values; the presets give evident placeholders.
# The app keys are secrets: they stay out of the source, and the code never logs them.
set(ad_network_ids
    TAKU_ANDROID_APP_ID
    TAKU_ANDROID_APP_KEY
    TAKU_ANDROID_REWARDED_PLACEMENT_ID
    TAKU_IOS_APP_ID
    TAKU_IOS_APP_KEY
    TAKU_IOS_REWARDED_PLACEMENT_ID)

foreach(id IN LISTS ad_network_ids)
    set(ZUVAZOVED_${id} "" CACHE STRING "The ad network's ${id}, in lower-case hexadecimal")
    # The value lands in a string literal, so anything but hexadecimal digits is refused. The value is not echoed.
    if(NOT ZUVAZOVED_${id} MATCHES "^[0-9a-f]*$")
        message(FATAL_ERROR "ZUVAZOVED_${id} must be lower-case hexadecimal digits.")
    endif()
    set(${id} "${ZUVAZOVED_${id}}")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/ad_network_ids.cpp.in ${CMAKE_BINARY_DIR}/generated/ad_network_ids.cpp @ONLY)
target_sources(ads PRIVATE ${CMAKE_BINARY_DIR}/generated/ad_network_ids.cpp)
