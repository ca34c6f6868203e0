# The clock widget, kept apart so that its tests need no main window.
add_library(dengevar_ui_saat STATIC ${CMAKE_CURRENT_LIST_DIR}/saat.h ${CMAKE_CURRENT_LIST_DIR}/saat.cpp)
set_target_properties(dengevar_ui_saat PROPERTIES AUTOMOC ON)
target_include_directories(dengevar_ui_saat PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(dengevar_ui_saat PUBLIC Qt6::Widgets)
