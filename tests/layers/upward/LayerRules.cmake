set(LAYERS canvas appearance)
set("MAY_INCLUDE_canvas" canvas)
set("MAY_INCLUDE_appearance" appearance canvas)
