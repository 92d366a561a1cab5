# The language, the warnings, and what keeps the build quick: ccache, mold and precompiled headers.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Declarations leave members at their defaults on purpose. GCC 12 reports the other three falsely when it optimises.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
    -Wno-maybe-uninitialized -Wno-restrict -Wno-stringop-overflow -fPIC)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the source folder let clones and worktrees share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A precompiled header serves only targets with the same macros, so Qt's per-module macros are dropped.
foreach(module Core Core5Compat Gui Widgets PrintSupport Svg Qml QmlIntegration Sql Network Test)
    set_property(TARGET Qt6::${module} PROPERTY INTERFACE_COMPILE_DEFINITIONS "")
endforeach()
add_compile_definitions(QT_CORE_LIB QT_NO_KEYWORDS)

# workshop_precompiled(NAME LINKS libraries... HEADERS headers...)
function(workshop_precompiled name)
    cmake_parse_arguments(arg "" "" "LINKS;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(plain_headers <algorithm> <functional> <map> <memory> <optional> <ranges> <variant> <vector>
    <QDateTime> <QDir> <QFile> <QHash> <QJsonDocument> <QJsonObject> <QJsonArray> <QString> <QStringList> <QVariant>)
set(widget_headers ${plain_headers} <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QGridLayout>
    <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter> <QPlainTextEdit> <QPointer> <QPushButton>
    <QTableView> <QTimer> <QToolButton>)
workshop_precompiled(plain_headers LINKS Qt6::Core HEADERS ${plain_headers})
workshop_precompiled(widget_headers LINKS Qt6::Widgets HEADERS ${widget_headers})
