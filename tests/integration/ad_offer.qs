# options: --account tester
# The advertisement offer opens from the start menu's money button; watching asks
# for a video and closes, the close area just closes.
wait-window StartMenuWindow 60
wait 0.5
click StartMenuWindow Root/TopColumn/Frame/Money/m_btnBuyMoney
wait-window TVADWindow 5
wait 0.3
screenshot ad-offer.png
click TVADWindow Root/Mask/m_btnAnyClose
wait-closed TVADWindow 1
click StartMenuWindow Root/TopColumn/Frame/Money/m_btnBuyMoney
wait-window TVADWindow 5
click TVADWindow Root/Content/m_btnWatchAD
wait-closed TVADWindow 1
