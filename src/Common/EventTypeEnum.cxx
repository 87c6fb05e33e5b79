#include "EventTypeEnum.h"

#include "EnumLookupHelper.h"
#include "PelioLogger.h"

using namespace pelio;

EventTypeEnum::EventTypeEnum(Enum enumValue, const AString& name, const AString& guiName)
    : enumValue(enumValue), name(name), guiName(guiName)
{
}

EventTypeEnum::~EventTypeEnum() = default;

// Rows are listed in the historical table order, which differs from value
// order in a few places; getAllEnums reproduces it.
const std::vector<EventTypeEnum>& EventTypeEnum::enumData()
{
    static const std::vector<EventTypeEnum> table = [] {
        std::vector<EventTypeEnum> rows;
        rows.reserve(EVENT_COUNT + 1);
        rows.push_back(EventTypeEnum(EVENT_INVALID, "EVENT_INVALID", "Invalid Event"));
        rows.push_back(
            EventTypeEnum(EVENT_ALERT_USER, "EVENT_ALERT_USER",
                          "Alert user about something (if gui, a pop is displayed, otherwise logged at severe level"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_ADD_TO_REMOVE_FROM_FILE,
                                     "EVENT_ANNOTATION_ADD_TO_REMOVE_FROM_FILE", "Annotation add to remove from file"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_CHART_LABEL_GET, "EVENT_ANNOTATION_CHART_LABEL_GET",
                                     "Annotation chart label get"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_BARS_GET, "EVENT_ANNOTATION_BARS_GET", "Annotation bars get"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_COORDINATE_SELECTED, "EVENT_ANNOTATION_COORDINATE_SELECTED",
                                     "Annotation coordinate selected"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_CREATE_NEW_TYPE, "EVENT_ANNOTATION_CREATE_NEW_TYPE",
                                     "Annotation create new type"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_GET_BEING_DRAWN_IN_WINDOW,
                                     "EVENT_ANNOTATION_GET_BEING_DRAWN_IN_WINDOW",
                                     "Annotation get being drawn in window"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_GET_DRAWN_IN_WINDOW, "EVENT_ANNOTATION_GET_DRAWN_IN_WINDOW",
                                     "Annotation get drawn in window"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_DRAWING_FINISH_CANCEL, "EVENT_ANNOTATION_DRAWING_FINISH_CANCEL",
                                     "Annotation drawing finish cancel"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_GET_SELECTED_INSERT_NEW_FILE,
                                     "EVENT_ANNOTATION_GET_SELECTED_INSERT_NEW_FILE",
                                     "Annotation get selected insert new file"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_GROUP_GET_WITH_KEY, "EVENT_ANNOTATION_GROUP_GET_WITH_KEY",
                                     "Annotation group get with key"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_GROUPING, "EVENT_ANNOTATION_GROUPING", "Annotation grouping"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_NEW_DRAWING_POLYHEDRON_SLICE_DEPTH,
                                     "EVENT_ANNOTATION_NEW_DRAWING_POLYHEDRON_SLICE_DEPTH",
                                     "Annotation new drawing polyhedron slice depth"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_POLYHEDRON_GET_BY_LINKED_IDENTIFIER,
                                     "EVENT_ANNOTATION_POLYHEDRON_GET_BY_LINKED_IDENTIFIER",
                                     "Annotation polyhedron get by linked identifier"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_POLYHEDRON_NAME_COMPONENT_SETTINGS,
                                     "EVENT_ANNOTATION_POLYHEDRON_NAME_COMPONENT_SETTINGS",
                                     "Annotation polyhedron name component settings"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_TEXT_GET_BOUNDS, "EVENT_ANNOTATION_TEXT_GET_BOUNDS",
                                     "Annotation text get bounds"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_TEXT_SUBSTITUTION_GET, "EVENT_ANNOTATION_TEXT_SUBSTITUTION_GET",
                                     "Annotation text substitution get"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_TEXT_SUBSTITUTION_GET_ALL_GROUP_IDS,
                                     "EVENT_ANNOTATION_TEXT_SUBSTITUTION_GET_ALL_GROUP_IDS",
                                     "Annotation text substitution get all group ids"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_TEXT_SUBSTITUTION_INVALIDATE,
                                     "EVENT_ANNOTATION_TEXT_SUBSTITUTION_INVALIDATE",
                                     "Annotation text substitution invalidate"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_TOOLBAR_UPDATE, "EVENT_ANNOTATION_TOOLBAR_UPDATE",
                                     "Event to update annotation toolbar"));
        rows.push_back(EventTypeEnum(EVENT_ANNOTATION_VALIDATE, "EVENT_ANNOTATION_VALIDATE", "Annotation validate"));
        rows.push_back(EventTypeEnum(EVENT_BRAIN_RESET, "EVENT_BRAIN_RESET", "Brain reset"));
        rows.push_back(
            EventTypeEnum(EVENT_BRAIN_STRUCTURE_GET_ALL, "EVENT_BRAIN_STRUCTURE_GET_ALL", "Brain structure get all"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_CLOSE, "EVENT_BROWSER_TAB_CLOSE", "Browser tab close"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_CLOSE_IN_TOOL_BAR, "EVENT_BROWSER_TAB_CLOSE_IN_TOOL_BAR",
                                     "Browser tab close in tool bar"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_DELETE, "EVENT_BROWSER_TAB_DELETE", "Browser tab delete"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_DELETE_IN_TOOL_BAR, "EVENT_BROWSER_TAB_DELETE_IN_TOOL_BAR",
                                     "Browser tab delete in tool bar"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_GET, "EVENT_BROWSER_TAB_GET", "Browser tab get"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_GET_ALL, "EVENT_BROWSER_TAB_GET_ALL", "Browser tab get all"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_GET_ALL_VIEWED, "EVENT_BROWSER_TAB_GET_ALL_VIEWED",
                                     "Browser tab get all viewed"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_INDICES_GET_ALL, "EVENT_BROWSER_TAB_INDICES_GET_ALL",
                                     "Browser Tab Indices Get All"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_INDICES_GET_ALL_VIEWED,
                                     "EVENT_BROWSER_TAB_INDICES_GET_ALL_VIEWED", "Browser Tab Indices Get All Viewed"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_NEW, "EVENT_BROWSER_TAB_NEW", "Browser tab new"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_GET_AT_WINDOW_XY, "EVENT_BROWSER_TAB_GET_AT_WINDOW_XY",
                                     "Browser tab get at window xy"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_INDEX_GET_WINDOW_INDEX,
                                     "EVENT_BROWSER_TAB_INDEX_GET_WINDOW_INDEX", "Browser tab index get window index"));
        rows.push_back(
            EventTypeEnum(EVENT_BROWSER_TAB_NEW_IN_GUI, "EVENT_BROWSER_TAB_NEW_IN_GUI", "Browser tab new in gui"));
        rows.push_back(
            EventTypeEnum(EVENT_BROWSER_TAB_NEW_CLONE, "EVENT_BROWSER_TAB_NEW_CLONE", "Browser tab new clone"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_REOPEN_AVAILBLE, "EVENT_BROWSER_TAB_REOPEN_AVAILBLE",
                                     "Browser tab reopen availble"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_REOPEN_CLOSED, "EVENT_BROWSER_TAB_REOPEN_CLOSED",
                                     "Browser tab reopen closed"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_ROTATE_SURFACE_TO_SHOW_VERTEX,
                                     "EVENT_BROWSER_TAB_ROTATE_SURFACE_TO_SHOW_VERTEX",
                                     "Browser tab rotate surface to show vertex"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_SELECT_IN_WINDOW, "EVENT_BROWSER_TAB_SELECT_IN_WINDOW",
                                     "Browser tab select in window"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_TAB_VALIDATE, "EVENT_BROWSER_TAB_VALIDATE", "Browser tab validate"));
        rows.push_back(
            EventTypeEnum(EVENT_BROWSER_WINDOW_CONTENT, "EVENT_BROWSER_WINDOW_CONTENT", "Browser window content"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_WINDOW_DRAWING_CONTENT_GET,
                                     "EVENT_BROWSER_WINDOW_DRAWING_CONTENT_GET", "Browser window drawing content get"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_WINDOW_CREATE_TABS, "EVENT_BROWSER_WINDOW_CREATE_TABS",
                                     "Browser window create tabs"));
        rows.push_back(
            EventTypeEnum(EVENT_BROWSER_WINDOW_GET_TABS, "EVENT_BROWSER_WINDOW_GET_TABS", "Browser window get tabs"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_WINDOW_GRAPHICS_HAVE_BEEN_REDRAWN,
                                     "EVENT_BROWSER_WINDOW_GRAPHICS_HAVE_BEEN_REDRAWN",
                                     "Browser window graphics have been redrawn"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_WINDOW_MENUS_UPDATE, "EVENT_BROWSER_WINDOW_MENUS_UPDATE",
                                     "Update the browser windows menus"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_WINDOW_NEW, "EVENT_BROWSER_WINDOW_NEW", "Browser window new"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_WINDOW_PIXEL_SIZE_INFO, "EVENT_BROWSER_WINDOW_PIXEL_SIZE_INFO",
                                     "Browser window pixel size info"));
        rows.push_back(EventTypeEnum(EVENT_BROWSER_WINDOW_TILE_TAB_OPERATION, "EVENT_BROWSER_WINDOW_TILE_TAB_OPERATION",
                                     "Browser window tile tab operation"));
        rows.push_back(
            EventTypeEnum(EVENT_PELIO_DATA_FILES_GET, "EVENT_PELIO_DATA_FILES_GET", "Get all Pelio data files"));
        rows.push_back(EventTypeEnum(EVENT_PELIO_MAPPABLE_DATA_FILES_GET, "EVENT_PELIO_MAPPABLE_DATA_FILES_GET",
                                     "Get all Pelio Mappable data files"));
        rows.push_back(EventTypeEnum(EVENT_PELIO_MAPPABLE_DATA_FILE_MAPS_VIEWED_IN_OVERLAYS,
                                     "EVENT_PELIO_MAPPABLE_DATA_FILE_MAPS_VIEWED_IN_OVERLAYS",
                                     "Get Pelio Mappable data file maps viewed in overlays"));
        rows.push_back(EventTypeEnum(EVENT_PELIO_MAPPABLE_DATA_FILES_AND_MAPS_IN_DISPLAYED_OVERLAYS,
                                     "EVENT_PELIO_MAPPABLE_DATA_FILES_AND_MAPS_IN_DISPLAYED_OVERLAYS",
                                     "Pelio mappable data files and maps in displayed overlays"));
        rows.push_back(
            EventTypeEnum(EVENT_PELIO_PREFERENCES_GET, "EVENT_PELIO_PREFERENCES_GET", "Get the Pelio Preferences"));
        rows.push_back(EventTypeEnum(EVENT_CHART_MATRIX_YOKING_VALIDATION, "EVENT_CHART_MATRIX_YOKING_VALIDATION",
                                     "Chart matrix yoking validation"));
        rows.push_back(EventTypeEnum(EVENT_GRAPHICS_OPENGL_CREATE_BUFFER_OBJECT,
                                     "EVENT_GRAPHICS_OPENGL_CREATE_BUFFER_OBJECT",
                                     "Graphics opengl create buffer object"));
        rows.push_back(EventTypeEnum(EVENT_GRAPHICS_OPENGL_CREATE_TEXTURE_NAME,
                                     "EVENT_GRAPHICS_OPENGL_CREATE_TEXTURE_NAME",
                                     "Graphics opengl create texture name"));
        rows.push_back(EventTypeEnum(EVENT_GRAPHICS_OPENGL_DELETE_BUFFER_OBJECT,
                                     "EVENT_GRAPHICS_OPENGL_DELETE_BUFFER_OBJECT",
                                     "Graphics opengl delete buffer object"));
        rows.push_back(EventTypeEnum(EVENT_GRAPHICS_OPENGL_DELETE_TEXTURE_NAME,
                                     "EVENT_GRAPHICS_OPENGL_DELETE_TEXTURE_NAME",
                                     "Graphics opengl delete texture name"));
        rows.push_back(EventTypeEnum(EVENT_CHART_TWO_CARTEISAN_AXIS_DISPLAY_GROUP,
                                     "EVENT_CHART_TWO_CARTEISAN_AXIS_DISPLAY_GROUP",
                                     "Chart two carteisan axis display group"));
        rows.push_back(EventTypeEnum(EVENT_CHART_TWO_CARTESIAN_ORIENTED_AXES_YOKING,
                                     "EVENT_CHART_TWO_CARTESIAN_ORIENTED_AXES_YOKING",
                                     "Chart two cartesian oriented axes yoking"));
        rows.push_back(EventTypeEnum(EVENT_CHART_TWO_LOAD_LINE_SERIES_DATA, "EVENT_CHART_TWO_LOAD_LINE_SERIES_DATA",
                                     "Chart two load line series data"));
        rows.push_back(EventTypeEnum(EVENT_CHART_TWO_OVERLAY_VALIDATE, "EVENT_CHART_TWO_OVERLAY_VALIDATE",
                                     "Chart two overlay validate"));
        rows.push_back(EventTypeEnum(EVENT_DARK_LIGHT_COLOR_SCHEME_MODE_CHANGED,
                                     "EVENT_DARK_LIGHT_COLOR_SCHEME_MODE_CHANGED",
                                     "Dark light color scheme mode changed"));
        rows.push_back(EventTypeEnum(EVENT_DARK_LIGHT_COLOR_SCHEME_MODE_GET, "EVENT_DARK_LIGHT_COLOR_SCHEME_MODE_GET",
                                     "Dark light color scheme mode get"));
        rows.push_back(EventTypeEnum(EVENT_DATA_FILE_ADD, "EVENT_DATA_FILE_ADD", "Data file add"));
        rows.push_back(EventTypeEnum(EVENT_DATA_FILE_DELETE, "EVENT_DATA_FILE_DELETE", "Data file delete"));
        rows.push_back(EventTypeEnum(EVENT_DATA_FILE_READ, "EVENT_DATA_FILE_READ", "Read a data file into the Brain"));
        rows.push_back(EventTypeEnum(EVENT_DATA_FILE_RELOAD, "EVENT_DATA_FILE_RELOAD", "Data file reload"));
        rows.push_back(EventTypeEnum(EVENT_DATA_FILE_RELOAD_ALL, "EVENT_DATA_FILE_RELOAD_ALL", "Data file reload all"));
        rows.push_back(EventTypeEnum(EVENT_DISPLAY_PROPERTIES_LABELS, "EVENT_DISPLAY_PROPERTIES_LABELS",
                                     "Display properties labels"));
        rows.push_back(EventTypeEnum(EVENT_DRAWING_VIEWPORT_CONTENT_ADD, "EVENT_DRAWING_VIEWPORT_CONTENT_ADD",
                                     "Drawing viewport content add"));
        rows.push_back(EventTypeEnum(EVENT_DRAWING_VIEWPORT_CONTENT_CLEAR, "EVENT_DRAWING_VIEWPORT_CONTENT_CLEAR",
                                     "Drawing viewport content clear"));
        rows.push_back(EventTypeEnum(EVENT_DRAWING_VIEWPORT_CONTENT_GET, "EVENT_DRAWING_VIEWPORT_CONTENT_GET",
                                     "Drawing viewport content get"));
        rows.push_back(EventTypeEnum(EVENT_FOCUS_FILE_GET_COLOR, "EVENT_FOCUS_FILE_GET_COLOR", "Focus file get color"));
        rows.push_back(EventTypeEnum(EVENT_GET_DISPLAYED_DATA_FILES, "EVENT_GET_DISPLAYED_DATA_FILES",
                                     "Get displayed data files"));
        rows.push_back(EventTypeEnum(EVENT_GET_NODE_DATA_FILES, "EVENT_GET_NODE_DATA_FILES", "Get node data files"));
        rows.push_back(EventTypeEnum(EVENT_GET_OR_SET_USER_INPUT_MODE, "EVENT_GET_OR_SET_USER_INPUT_MODE",
                                     "Get or set user input mode"));
        rows.push_back(EventTypeEnum(EVENT_GET_TEXT_RENDERER_FOR_WINDOW, "EVENT_GET_TEXT_RENDERER_FOR_WINDOW",
                                     "Get text renderer for window"));
        rows.push_back(EventTypeEnum(EVENT_GET_USER_INPUT_MODE, "EVENT_GET_USER_INPUT_MODE", "Get user input mode"));
        rows.push_back(EventTypeEnum(EVENT_GET_VIEWPORT_SIZE, "EVENT_GET_VIEWPORT_SIZE", "Get the viewport size"));
        rows.push_back(EventTypeEnum(EVENT_GRAPHICS_TIMING_ONE_WINDOW, "EVENT_GRAPHICS_TIMING_ONE_WINDOW",
                                     "Graphics timing one window"));
        rows.push_back(EventTypeEnum(EVENT_GRAPHICS_PAINT_NOW_ALL_WINDOWS, "EVENT_GRAPHICS_PAINT_NOW_ALL_WINDOWS",
                                     "Paint (draw immediately) graphics in all windows"));
        rows.push_back(EventTypeEnum(EVENT_GRAPHICS_PAINT_NOW_ONE_WINDOW, "EVENT_GRAPHICS_PAINT_NOW_ONE_WINDOW",
                                     "Graphics paint now one window"));
        rows.push_back(EventTypeEnum(EVENT_GRAPHICS_PAINT_SOON_ALL_WINDOWS, "EVENT_GRAPHICS_PAINT_SOON_ALL_WINDOWS",
                                     "Update (draw soon but not immediately) all graphics windows"));
        rows.push_back(EventTypeEnum(EVENT_GRAPHICS_PAINT_SOON_ONE_WINDOW, "EVENT_GRAPHICS_PAINT_SOON_ONE_WINDOW",
                                     "Graphics paint soon one window"));
        rows.push_back(EventTypeEnum(EVENT_GRAPHICS_WINDOW_SHOW_TOOL_TIP, "EVENT_GRAPHICS_WINDOW_SHOW_TOOL_TIP",
                                     "Graphics window show tool tip"));
        rows.push_back(EventTypeEnum(EVENT_HELP_VIEWER_DISPLAY, "EVENT_HELP_VIEWER_DISPLAY", "Help viewer display"));
        rows.push_back(EventTypeEnum(EVENT_HISTOLOGY_SLICES_FILES_GET, "EVENT_HISTOLOGY_SLICES_FILES_GET",
                                     "Histology slices files get"));
        rows.push_back(EventTypeEnum(EVENT_IDENTIFICATION_HIGHLIGHT_LOCATION, "EVENT_IDENTIFICATION_HIGHLIGHT_LOCATION",
                                     "Identification highlight location"));
        rows.push_back(EventTypeEnum(EVENT_IDENTIFICATION_HIGHLIGHT_STEREOTAXIC_LOCATIONS_IN_TABS,
                                     "EVENT_IDENTIFICATION_HIGHLIGHT_STEREOTAXIC_LOCATIONS_IN_TABS",
                                     "Identification highlight stereotaxic locations in tabs"));
        rows.push_back(
            EventTypeEnum(EVENT_IDENTIFICATION_REQUEST, "EVENT_IDENTIFICATION_REQUEST", "Identification request"));
        rows.push_back(EventTypeEnum(EVENT_IDENTIFICATION_SYMBOL_REMOVAL, "EVENT_IDENTIFICATION_SYMBOL_REMOVAL",
                                     "Identification symbol removal"));
        rows.push_back(EventTypeEnum(EVENT_IMAGE_CAPTURE, "EVENT_IMAGE_CAPTURE", "Image capture"));
        rows.push_back(
            EventTypeEnum(EVENT_MAP_YOKING_SELECT_MAP, "EVENT_MAP_YOKING_SELECT_MAP", "Map yoking select map"));
        rows.push_back(
            EventTypeEnum(EVENT_MAP_YOKING_VALIDATION, "EVENT_MAP_YOKING_VALIDATION", "Map yoking validation"));
        rows.push_back(EventTypeEnum(EVENT_MEDIA_FILES_GET, "EVENT_MEDIA_FILES_GET", "Media files get"));
        rows.push_back(EventTypeEnum(EVENT_MODEL_ADD, "EVENT_MODEL_ADD", "Model add"));
        rows.push_back(EventTypeEnum(EVENT_MODEL_DELETE, "EVENT_MODEL_DELETE", "Model delete"));
        rows.push_back(EventTypeEnum(EVENT_MODEL_GET_ALL, "EVENT_MODEL_GET_ALL", "Model get all"));
        rows.push_back(
            EventTypeEnum(EVENT_MODEL_GET_ALL_DISPLAYED, "EVENT_MODEL_GET_ALL_DISPLAYED", "Model get all displayed"));
        rows.push_back(EventTypeEnum(EVENT_MODEL_SURFACE_GET, "EVENT_MODEL_SURFACE_GET", "Model surface get"));
        rows.push_back(EventTypeEnum(EVENT_MOVIE_RECORDING_MANUAL_MODE_CAPTURE,
                                     "EVENT_MOVIE_RECORDING_MANUAL_MODE_CAPTURE",
                                     "Movie recording manual mode capture"));
        rows.push_back(EventTypeEnum(EVENT_MOVIE_RECORDING_DIALOG_UPDATE, "EVENT_MOVIE_RECORDING_DIALOG_UPDATE",
                                     "Update the movie recording dialog"));
        rows.push_back(EventTypeEnum(EVENT_NODE_IDENTIFICATION_COLORS_GET_FROM_CHARTS,
                                     "EVENT_NODE_IDENTIFICATION_COLORS_GET_FROM_CHARTS",
                                     "Node identification colors get from charts"));
        rows.push_back(EventTypeEnum(EVENT_OPENGL_OBJECT_TO_WINDOW_TRANSFORM, "EVENT_OPENGL_OBJECT_TO_WINDOW_TRANSFORM",
                                     "Opengl object to window transform"));
        rows.push_back(EventTypeEnum(EVENT_OPERATING_SYSTEM_REQUEST_OPEN_DATA_FILE,
                                     "EVENT_OPERATING_SYSTEM_REQUEST_OPEN_DATA_FILE",
                                     "Operating system requests open data file (Mac only)"));
        rows.push_back(EventTypeEnum(EVENT_OVERLAY_SETTINGS_EDITOR_SHOW, "EVENT_OVERLAY_SETTINGS_EDITOR_SHOW",
                                     "Overlay settings editor show"));
        rows.push_back(EventTypeEnum(EVENT_OVERLAY_VALIDATE, "EVENT_OVERLAY_VALIDATE", "Overlay validate"));
        rows.push_back(EventTypeEnum(EVENT_PALETTE_COLOR_MAPPING_EDITOR_SHOW, "EVENT_PALETTE_COLOR_MAPPING_EDITOR_SHOW",
                                     "Palette color mapping editor show"));
        rows.push_back(
            EventTypeEnum(EVENT_PALETTE_NEW_OPERATION, "EVENT_PALETTE_NEW_OPERATION", "Palette new operation"));
        rows.push_back(
            EventTypeEnum(EVENT_PALETTES_GET_OPERATION, "EVENT_PALETTES_GET_OPERATION", "Palettes get operation"));
        rows.push_back(EventTypeEnum(EVENT_RECENT_FILES_SYSTEM_ACCESS_MODE, "EVENT_RECENT_FILES_SYSTEM_ACCESS_MODE",
                                     "Get file system access mode for recent files"));
        rows.push_back(EventTypeEnum(EVENT_RESET_VIEW, "EVENT_RESET_VIEW", "Reset view"));
        rows.push_back(EventTypeEnum(EVENT_SCENE_ACTIVE, "EVENT_SCENE_ACTIVE", "Scene active"));
        rows.push_back(EventTypeEnum(EVENT_SHOW_FILE_DATA_READ_WARNING_DIALOG,
                                     "EVENT_SHOW_FILE_DATA_READ_WARNING_DIALOG", "Show file data read warning dialog"));
        rows.push_back(EventTypeEnum(EVENT_SPACER_TAB_GET, "EVENT_SPACER_TAB_GET", "Get a spacer tagb"));
        rows.push_back(EventTypeEnum(EVENT_SPEC_FILE_READ_DATA_FILES, "EVENT_SPEC_FILE_READ_DATA_FILES",
                                     "Spec file read data files"));
        rows.push_back(EventTypeEnum(EVENT_SURFACE_COLORING_INVALIDATE, "EVENT_SURFACE_COLORING_INVALIDATE",
                                     "Surface coloring invalidate"));
        rows.push_back(EventTypeEnum(EVENT_VOLUME_COLORING_INVALIDATE, "EVENT_VOLUME_COLORING_INVALIDATE",
                                     "Volume coloring invalidate"));
        rows.push_back(EventTypeEnum(EVENT_SURFACES_GET, "EVENT_SURFACES_GET", "Surfaces get"));
        rows.push_back(EventTypeEnum(EVENT_SURFACE_FILE_GET, "EVENT_SURFACE_FILE_GET", "Surface file get"));
        rows.push_back(EventTypeEnum(EVENT_SURFACE_NODES_GET_NEAR_XYZ, "EVENT_SURFACE_NODES_GET_NEAR_XYZ",
                                     "Get surface nodes within some distance of XYZ "));
        rows.push_back(EventTypeEnum(EVENT_SURFACE_STRUCTURES_VALID_GET, "EVENT_SURFACE_STRUCTURES_VALID_GET",
                                     "Surface structures valid get"));
        rows.push_back(
            EventTypeEnum(EVENT_TILE_TABS_MODIFICATION, "EVENT_TILE_TABS_MODIFICATION", "Tile tabs modification"));
        rows.push_back(EventTypeEnum(EVENT_TOOLBAR_CHART_ORIENTED_AXES_UPDATE,
                                     "EVENT_TOOLBAR_CHART_ORIENTED_AXES_UPDATE",
                                     "Update the toolbar's chart two oriented axes controls"));
        rows.push_back(EventTypeEnum(EVENT_TOOLBOX_SELECTION_DISPLAY, "EVENT_TOOLBOX_SELECTION_DISPLAY",
                                     "Toolbox selection display"));
        rows.push_back(
            EventTypeEnum(EVENT_USER_INTERFACE_UPDATE, "EVENT_USER_INTERFACE_UPDATE", "Update the user-interface"));
        rows.push_back(EventTypeEnum(EVENT_PROGRESS_UPDATE, "EVENT_PROGRESS_UPDATE",
                                     "Update the progress amount, text, or finished status"));
        rows.push_back(EventTypeEnum(EVENT_UPDATE_INFORMATION_WINDOWS, "EVENT_UPDATE_INFORMATION_WINDOWS",
                                     "Update information windows"));
        rows.push_back(EventTypeEnum(EVENT_UPDATE_YOKED_WINDOWS, "EVENT_UPDATE_YOKED_WINDOWS", "Update yoked windows"));
        rows.push_back(EventTypeEnum(EVENT_UPDATE_VOLUME_EDITING_TOOLBAR, "EVENT_UPDATE_VOLUME_EDITING_TOOLBAR",
                                     "Update volume editing toolbar"));
        rows.push_back(EventTypeEnum(EVENT_UPDATE_VOLUME_SLICE_INDICES_COORDS_TOOLBAR,
                                     "EVENT_UPDATE_VOLUME_SLICE_INDICES_COORDS_TOOLBAR",
                                     "Update the volume slices indices and coords in the toolbar"));
        rows.push_back(EventTypeEnum(EVENT_COUNT, "EVENT_COUNT", "Count of events"));
        return rows;
    }();
    return table;
}

// Never returns null: an unknown value is reported and mapped to EVENT_INVALID,
// so the manager's messages always have a name to print.
const EventTypeEnum* EventTypeEnum::findData(const Enum enumValue)
{
    const std::vector<EventTypeEnum>& rows = enumData();
    const EventTypeEnum* row = EnumLookupHelper::findRow(rows, &EventTypeEnum::enumValue, enumValue);
    if (row == nullptr) {
        if (PelioLogIsSevere()) {
            PelioLogger::logger->log(LogLevelEnum::SEVERE,
                                     "static const EventTypeEnum *pelio::EventTypeEnum::findData(const Enum)",
                                     "src/Common/EventTypeEnum", __LINE__,
                                     "Failed to find EventTypeEnum for an enumerated value.  The most likely causes is "
                                     "a failure to add the enumerated value in EventTypeEnum::initialize()");
        }
        row = &rows.front();
    }
    return row;
}

AString EventTypeEnum::toName(Enum enumValue)
{
    return findData(enumValue)->name;
}

EventTypeEnum::Enum EventTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &EventTypeEnum::enumValue, &EventTypeEnum::name, name, EVENT_INVALID,
                                    isValidOut);
}

AString EventTypeEnum::toGuiName(Enum enumValue)
{
    return findData(enumValue)->guiName;
}

EventTypeEnum::Enum EventTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &EventTypeEnum::enumValue, &EventTypeEnum::guiName, guiName,
                                    EVENT_INVALID, isValidOut);
}

void EventTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &EventTypeEnum::enumValue, allEnums);
}
