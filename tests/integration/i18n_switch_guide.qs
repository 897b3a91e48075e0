# options: --level 1001 --account tester --language English
# A language switch while the guide types its first line: typing carries on in
# the new language (an English half-line on a Chinese screen fails the check),
# and the typed line follows a switch back.
check-texts always
wait-window BattleWindow 60
wait-window GuideWindow 10
wait-log "引导弹窗 1 显示 第1次" 5
wait 0.6
screenshot typing-english.png
language ChineseSimplified
wait 0.3
expect-translated
screenshot typing-switched.png
wait 2.5
expect-visible GuideWindow Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure true
language English
expect-translated
screenshot typed-english.png
quit
