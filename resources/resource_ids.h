// The identifiers of the module's resources and of their dialogs' controls: one home for the resource
// scripts (the template parser and the resource compiler both read these lines), the C++ and the
// tests. Plain #define lines only, so that every one of those readers understands them. IDOK, IDCANCEL,
// IDC_STATIC and the style names come from <winres.h> and <commctrl.h> for the resource compiler; the
// template parser knows them itself.
#pragma once

// Bitmaps.
#define IDB_TOOLBAR 31950
#define IDB_PLACEHOLDER 32537

// Dialog templates: the sheet's four pages and the track dialog.
#define IDD_PLAYLIST_PAGE 31951
#define IDD_SETTINGS_PAGE 31952
#define IDD_TRACK_DIALOG 31953
#define IDD_LABELS_PAGE 31954
#define IDD_LISTENER_PAGE 31955

// The playlist page.
#define IDC_TRACK_LIST 287
#define IDC_MOVE_UP 291
#define IDC_MOVE_DOWN 292
#define IDC_REMOVE_ALL 303
#define IDC_ADD_TRACK 1239
#define IDC_EDIT_TRACK 1240
#define IDC_ADD_FILES 1241
#define IDC_ADD_FOLDER 1242
#define IDC_REMOVE_TRACK 1347

// The track dialog.
#define IDC_TRACK_FILENAME 5022
#define IDC_BROWSE_FILENAME 5023
#define IDC_TRACK_TITLE 5024
#define IDC_TRACK_IMAGE 5025
#define IDC_BROWSE_IMAGE 5026
#define IDC_TRACK_ARTIST 5027

// The settings page: colour pickers.
#define IDC_BACKGROUND_COLOR 151
#define IDC_SHADOW_COLOR 153
#define IDC_INFO_BACKGROUND_COLOR 154
#define IDC_INFO_TEXT_COLOR 156
#define IDC_PROGRESS_TRACK_COLOR 160
#define IDC_PROGRESS_ACTIVE_COLOR 161
#define IDC_ACCENT_COLOR 162
#define IDC_CONTROL_COLOR 164

// The settings page: lists, and number fields each with its up-down control.
#define IDC_FONT_SIZE 5042
#define IDC_FONT_NAME 5043
#define IDC_PRESET 5097
#define IDC_BORDER_RADIUS 5030
#define IDC_CONTROL_RADIUS 5031
#define IDC_BORDER_RADIUS_SPIN 5032
#define IDC_CONTROL_RADIUS_SPIN 5033
#define IDC_CONTROL_SIZE 5034
#define IDC_CONTROL_SIZE_SPIN 5035
#define IDC_PADDING 5062
#define IDC_PADDING_SPIN 5065
#define IDC_INFO_PADDING_H 5070
#define IDC_INFO_PADDING_H_SPIN 5071
#define IDC_INFO_PADDING_V 5072
#define IDC_INFO_PADDING_V_SPIN 5073
#define IDC_SPACING 5078
#define IDC_SPACING_SPIN 5079
#define IDC_BORDER_WIDTH 5088
#define IDC_BORDER_WIDTH_SPIN 5089
#define IDC_COVER_SIZE 5092
#define IDC_COVER_SIZE_SPIN 5093
#define IDC_COVER_RADIUS 5094
#define IDC_COVER_RADIUS_SPIN 5095
#define IDC_SHADOW_OFFSET_X 609
#define IDC_SHADOW_OFFSET_Y 610
#define IDC_SHADOW_OFFSET_X_SPIN 611
#define IDC_SHADOW_OFFSET_Y_SPIN 612
#define IDC_SHADOW_BLUR_SPIN 614
#define IDC_SHADOW_ALPHA_SPIN 615
#define IDC_SHADOW_BLUR 1005
#define IDC_SHADOW_ALPHA 1006

// The settings page: the visible parts of the player.
#define IDC_SHOW_PLAY_PAUSE 5100
#define IDC_SHOW_PROGRESS 5101
#define IDC_SHOW_CURRENT 5102
#define IDC_SHOW_DURATION 5103
#define IDC_SHOW_VOLUME 5106
#define IDC_SHOW_TITLE 5110
#define IDC_SHOW_ARTIST 5111
#define IDC_SHOW_REPEAT 5112
#define IDC_SHOW_PREVIOUS 5113
#define IDC_SHOW_NEXT 5114
#define IDC_SHOW_RANDOMIZE 5115
#define IDC_SHOW_EDGE 5116
#define IDC_SHOW_PLAYLIST 5117

// The labels page.
#define IDC_LABEL_VOLUME 5118
#define IDC_LABEL_PLAY 5119
#define IDC_LABEL_PAUSE 5120
#define IDC_LABEL_PREVIOUS 5121
#define IDC_LABEL_NEXT 5122
#define IDC_LABEL_REPEAT 5123
#define IDC_LABEL_RANDOMIZE 5124
#define IDC_LABEL_PROGRESS 5125
#define IDC_DEFAULT_VOLUME 5126
#define IDC_DEFAULT_VOLUME_SPIN 5127
#define IDC_WAVEFORM_PROGRESS 5128
#define IDC_EVEN_LOUDNESS 5129
#define IDC_SHOW_CHAPTERS 5130
#define IDC_SHOW_LYRICS 5131
#define IDC_LABEL_CHAPTERS 5132
#define IDC_LABEL_LYRICS 5133

// The listener page.
#define IDC_SHOW_SPEED 5140
#define IDC_SHOW_SKIP 5141
#define IDC_SKIP_BACK 5142
#define IDC_SKIP_BACK_SPIN 5143
#define IDC_SKIP_FORWARD 5144
#define IDC_SKIP_FORWARD_SPIN 5145
#define IDC_SHOW_DOWNLOAD 5146
#define IDC_SHOW_LENGTHS 5147
#define IDC_REMEMBER_VOLUME 5148
#define IDC_REMEMBER_POSITION 5149
#define IDC_CONTINUE_PLAYING 5150
#define IDC_KEYS 5151
#define IDC_LABEL_SPEED 5152
#define IDC_LABEL_SKIP_BACK 5153
#define IDC_LABEL_SKIP_FORWARD 5154
#define IDC_LABEL_RESUME 5155
#define IDC_LABEL_MUTE 5156
#define IDC_LABEL_DOWNLOAD 5157
#define IDC_LABEL_TRACKS 5158
