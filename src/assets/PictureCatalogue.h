// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The picture catalogue, one line per picture in catalogue order:
//
//     X(accessor, "file name", dense or plain, start-up rank)
//
// - accessor: the function of Assets.h that hands the picture out;
// - dense: a "@2x" version of the file ships beside it, drawn at twice the pixels for dense
//   screens; plain: it has none (the program scales it to a size of its own, or shows it at 1x);
// - start-up rank: where it comes in the order start-up decodes ahead, 1 first (what the
//   splash, the window's controls and its first pass show, the large pictures of the pass early);
//   0 for a picture decoded where it is first asked for.
//
// The accessors, the loader, the start-up decoding, the asset test and the picture generator
// all expand this list, so a picture is added or renamed here and nowhere else. It holds only
// names and numbers: the generator includes it without linking the catalogue.
#define TAVLOR_PICTURES(X)                                                                                             \
    X(background_grey, "background_grey.png", dense, 3)                                                                \
    X(zone_black, "zone_black.png", dense, 14)                                                                         \
    X(aperture_new_icon_bague_full, "aperture_new_icon_bague_full.png", dense, 15)                                     \
    X(detail_angle_OK, "detail_angle_OK.png", dense, 0)                                                                \
    X(noCamera, "noCamera.png", dense, 16)                                                                             \
    X(icon_APN, "icon_APN.png", dense, 0)                                                                              \
    X(icon_FOCAL, "icon_FOCAL.png", dense, 0)                                                                          \
    X(icon_APERTURE, "icon_APERTURE.png", dense, 0)                                                                    \
    X(detail_focus_icon_st, "detail_focus_icon_st.png", dense, 0)                                                      \
    X(detail_focus_limitRight_OK, "detail_focus_limitRight_OK.png", dense, 0)                                          \
    X(detail_focus_limitLeft_OK, "detail_focus_limitLeft_OK.png", dense, 0)                                            \
    X(detail_focus_limit_OK, "detail_focus_limit_OK.png", dense, 0)                                                    \
    X(proxy_over2x, "proxy_over@2x.png", plain, 0)                                                                     \
    X(detail_focus_hyperfocale_OK, "detail_focus_hyperfocale_OK.png", dense, 0)                                        \
    X(separator_distance, "separator_distance.png", dense, 0)                                                          \
    X(Next1, "Next.png", dense, 0)                                                                                     \
    X(NextOver, "NextOver.png", dense, 0)                                                                              \
    X(NextDown, "NextDown.png", dense, 0)                                                                              \
    X(NextDisabled, "NextDisabled.png", dense, 0)                                                                      \
    X(Previous, "Previous.png", dense, 0)                                                                              \
    X(PreviousOver, "PreviousOver.png", dense, 0)                                                                      \
    X(PreviousDown, "PreviousDown.png", dense, 0)                                                                      \
    X(PreviousDisabled, "PreviousDisabled.png", dense, 0)                                                              \
    X(aperture_new_icon_halo, "aperture_new_icon_halo.png", dense, 21)                                                 \
    X(aperture_new_icon_lamelles01, "aperture_new_icon_lamelles-01.png", dense, 0)                                     \
    X(aperture_new_icon_lamelles02, "aperture_new_icon_lamelles-02.png", dense, 0)                                     \
    X(aperture_new_icon_lamelles03, "aperture_new_icon_lamelles-03.png", dense, 0)                                     \
    X(aperture_new_icon_lamelles04, "aperture_new_icon_lamelles-04.png", dense, 0)                                     \
    X(aperture_new_icon_lamelles05, "aperture_new_icon_lamelles-05.png", dense, 19)                                    \
    X(aperture_new_icon_bague, "aperture_new_icon_bague.png", dense, 20)                                               \
    X(background_grey_screen, "background_grey_screen_03.png", dense, 9)                                               \
    X(background_grey_screen_mask, "background_grey_screen_mask_03.png", dense, 10)                                    \
    X(fonddecor, "fonddecor.jpg", plain, 4)                                                                            \
    X(fonddecorFlou, "fonddecorFlou.jpg", plain, 5)                                                                    \
    X(gradient_left, "gradient_left.jpg", plain, 12)                                                                   \
    X(gradient_right, "gradient_right.jpg", plain, 13)                                                                 \
    X(background_3D_effect, "background_3D_effect.jpg", dense, 0)                                                      \
    X(photographe, "photographe.png", plain, 7)                                                                        \
    X(modele, "modele.png", plain, 8)                                                                                  \
    X(regle, "regle.jpg", plain, 11)                                                                                   \
    X(backgroundViseur, "backgroundViseur.png", plain, 6)                                                              \
    X(background_checkBox_03, "background_checkBox_03.png", dense, 18)                                                 \
    X(background_checkBox_Button_03, "background_checkBox_Button_03.png", dense, 0)                                    \
    X(Slider_background_07, "Slider_background_07.png", dense, 17)                                                     \
    X(slider_cursor_08, "slider_cursor_08.png", dense, 0)                                                              \
    X(pointeurHaut, "pointeurHaut.png", dense, 0)                                                                      \
    X(pointeurBas, "pointeurBas.png", dense, 0)                                                                        \
    X(background_bubble_grey, "background_bubble_grey.png", plain, 0)                                                  \
    X(PrefApp_32, "PrefApp_32.png", dense, 0)                                                                          \
    X(ImageCapture_32, "ImageCapture_32.png", dense, 0)                                                                \
    X(apertureicon_32, "apertureicon_32.png", dense, 0)                                                                \
    X(splashScreeen, "splashScreeen.jpg", plain, 1)                                                                    \
    X(splashScreeenpask, "splashScreeen-pask.jpg", plain, 2)

namespace tavlor::catalogue {
// The third column's two words, for an expansion that reads it as `tavlor::catalogue::column`.
inline constexpr bool dense = true;
inline constexpr bool plain = false;
} // namespace tavlor::catalogue
