# What each folder of src/ may include: rules_<layer> for <layer>/,
# views_<layer> for <layer>/view/ and views_app for app/. Each entry names a
# folder of src/; <layer>/view is an entry apart from <layer>, so a rule that
# may use a subsystem never reaches that subsystem's windows.
set(zelvanta_layers model platform effects ui landing trade saves net flow app)

set(rules_model model)
set(rules_platform model platform)
set(rules_effects model platform effects)
set(rules_ui model platform ui)
set(rules_landing model platform effects landing)
set(rules_trade model platform effects trade)
set(rules_saves model platform saves)
set(rules_net model platform effects landing saves net)
set(rules_flow model platform effects ui landing trade saves flow)
set(views_platform ${rules_platform} platform/view)
set(views_ui ${rules_effects} ui platform/view ui/view)
set(views_landing ${views_ui} landing landing/view)
set(views_trade ${views_ui} trade trade/view)
set(views_saves ${views_ui} saves saves/view)
set(views_net ${views_ui} landing saves saves/view net net/view)
set(views_flow ${rules_flow} net platform/view ui/view landing/view trade/view saves/view net/view flow/view)
set(views_app ${views_flow} app)

# The folders that a file at <path> (relative to src/, or a folder such as
# "saves/view") may include; undefined when the table has no row for it.
function(zelvanta_layer_entries path out)
  string(REGEX MATCH "^[^/]+" layer "${path}")
  if(path MATCHES "^[^/]+/view(/|$)")
    set(row views_${layer})
  elseif(layer STREQUAL "app")
    set(row views_app)
  else()
    set(row rules_${layer})
  endif()
  if(DEFINED ${row})
    set(${out} ${${row}} PARENT_SCOPE)
  else()
    unset(${out} PARENT_SCOPE)
  endif()
endfunction()

# The table entry a header at <path> (relative to src/) belongs to.
function(zelvanta_layer_of path out)
  string(REGEX MATCH "^[^/]+(/view/)?" entry "${path}")
  string(REGEX REPLACE "/$" "" entry "${entry}")
  set(${out} ${entry} PARENT_SCOPE)
endfunction()
