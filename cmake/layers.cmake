# The layers of the program, lowest first, and what each may include besides
# itself. The build makes one library a layer from this table and the
# `layers` test (cmake/layer_check.cmake) reads the same table, so an include
# that points upwards fails the tests. "values" is every component's
# values.h: plain data the whole session (session/session.h) aggregates.
# A new component folder goes into the component run below, after the
# components it reads from and before "app".
set(PLANDOR_LAYERS core values session materials report
    shells heads flanges closure exchanger nozzles app gui main)
set(PLANDOR_COMPONENTS shells heads flanges closure exchanger nozzles)

set(PLANDOR_USES_core "")
set(PLANDOR_USES_values core)
set(PLANDOR_USES_session core values)
set(PLANDOR_USES_materials core values session)
set(PLANDOR_USES_report core values session materials)
set(PLANDOR_USES_shells core values session materials report)
set(PLANDOR_USES_heads core values session materials report shells)
set(PLANDOR_USES_flanges core values session materials report)
set(PLANDOR_USES_closure core values session materials report)
set(PLANDOR_USES_exchanger core values session materials report shells heads)
set(PLANDOR_USES_nozzles core values session materials report shells flanges)
set(PLANDOR_USES_app core values session materials report ${PLANDOR_COMPONENTS})
set(PLANDOR_USES_gui core values session materials report ${PLANDOR_COMPONENTS} app)
set(PLANDOR_USES_main core values session materials report ${PLANDOR_COMPONENTS} app gui)

# The layer a path below src/ belongs to ("shells/values.h" -> values,
# "gui/flanges/flange_view.cpp" -> gui, "main.cpp" -> main).
function(plandor_layer_of path out)
  if(path MATCHES "^[a-z_]+/values\\.h$")
    set(${out} values PARENT_SCOPE)
  elseif(path MATCHES "^([a-z_]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    get_filename_component(name ${path} NAME_WE)
    set(${out} ${name} PARENT_SCOPE)
  endif()
endfunction()
