// 畫面 funstga 的調整程式(JavaScript),每次開啟這個畫面時執行。
// 以 // 開頭的行只是說明;去掉行首的 //,再改成您要的內容,就會生效。
//
// ooKey 是這個畫面;ooKey["標題"] 是畫面上有該標題的欄位、表格欄或按鈕。
//
// ooKey.caption = "新的視窗標題";
// ooKey["統一編號"].tooltip = "八位數字";  // 改提示
// ooKey["統一編號"].enabled = false;       // 不可輸入
// ooKey["統一編號"].visible = false;       // 隱藏
// ooKey["統一編號"].caption = "統編";      // 改標題;改了之後就要用新的標題找它
// msgbox("S開啟時要顯示的訊息");

// 下方的按鈕開啟桌面上沒有圖示的畫面,各依使用者在該功能的權限。
ooKey.pcmd1 = "openScreen('setstmark')";
ooKey.mainscrudf1.caption = "系統參數設定";
ooKey.mainscrudf1.visible = true;
