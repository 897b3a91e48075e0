# A compliance failure shows the system message; its button ends the game half a
# second after the press.
# options: --compliance 1001
wait-window SystemTipsPopup 60
wait 0.5
screenshot system-popup.png
click SystemTipsPopup Root/m_tfPopup/m_btnConfirm
wait 0.2
expect-window SystemTipsPopup open
wait-quit 2
