# The picture and sound catalogue: a library of its own so that the tests and the tools link
# it without the window.
add_library(tavlor_assets STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Assets.h
    ${CMAKE_CURRENT_LIST_DIR}/Assets.cpp
)
target_include_directories(tavlor_assets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tavlor_assets PUBLIC tavlor_profiles Qt6::Core Qt6::Gui PRIVATE tavlor_warnings)
# The click plays through Qt Multimedia; a Qt without it builds a catalogue whose sound is mute.
if(TARGET Qt6::Multimedia)
    target_link_libraries(tavlor_assets PUBLIC Qt6::Multimedia)
    target_compile_definitions(tavlor_assets PRIVATE TAVLOR_HAVE_MULTIMEDIA)
else()
    message(STATUS "Qt Multimedia not found: the toggle click will be silent")
endif()
