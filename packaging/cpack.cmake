# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by `cpack -G DEB` from the install rules of the whole project.
# Included once, from the end of the top CMakeLists.txt, so that every install rule precedes it.
# Every install rule names a relative destination, so the package puts the tree under /usr,
# where a Debian package belongs, whatever CMAKE_INSTALL_PREFIX the build was configured with;
# the program finds its data beside itself (bin/../share/tavlor) in any prefix.

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tavlor")
set(CPACK_PACKAGE_VENDOR "The Tavlor developers")
set(CPACK_PACKAGE_VERSION "${TAVLOR_PACKAGE_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "depth of field calculator for photographers")
set(CPACK_PACKAGE_CONTACT "${TAVLOR_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/COPYING")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVLOR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TAVLOR_HOMEPAGE_URL}")
# The long description alone: CPack puts the summary above it as the synopsis, and indents each
# line by the one space Debian's control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Tavlor computes how much of a scene will be sharp. Pick a camera, a film or
a sensor format, a focal length or a zoom range, an aperture and a focus
distance: Tavlor shows the hyperfocal distance, the near and far limits of
acceptable sharpness, the total depth of field and its split in front of and
behind the subject, the angles of view, the crop factor and the 24x36
equivalent focal length, and draws the scene to scale.
.
A planner, a depth-of-field chart and a pocket hyperfocal table go with it;
settings are saved to, and opened from, .tavlor files.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The libraries come from dpkg-shlibdeps (package dpkg-dev): Qt with its platform plugins (xcb
# ships in libqt6gui6), Qt Print Support and Qt SVG for printing and the chart's exports, Qt
# Multimedia and, through it, the PulseAudio client that plays the toggle click, and libmpg123
# that decodes it. No media backend is needed. The one thing read
# at run time that no linker sees is the interface font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Qt's own translations put the file, print and message dialogs in the desktop's language
# beside Tavlor's, which are built into the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
