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

// 下方的按鈕開啟桌面上沒有圖示的畫面,各依使用者在該畫面功能的權限;不需要的按鈕把 visible 改成 false。
// popupMenu([[標題, 畫面名稱], ...]) 在按鈕上方列出畫面;showMenu("gamenu2") 顯示桌面的快捷選單。
ooKey.pcmd1 = `popupMenu([
    ["商業參數設定", "setstmark"],
    ["會計參數設定", "setgamark"],
    ["單尾說明", "sig"]])`;
ooKey.mainscrudf1.caption = "參數設定";
ooKey.mainscrudf1.visible = true;

ooKey.pcmd2 = `popupMenu([
    ["客戶歷史報價明細", "pdayqc"],
    ["客戶銷貨明細", "pdayoc"],
    ["期間銷退資料", "pdayob"],
    ["期間銷貨總計", "pdcgpro"],
    ["業務銷貨明細", "pdayos"],
    ["貨品銷貨明細", "pdayog"],
    ["貨品銷貨毛利", "pprofit"],
    ["客戶毛利總計", "pctmtotc"],
    ["業務銷售利潤", "psaltot1"],
    ["送貨人員送貨明細", "pdsender"],
    ["每日銷貨檢貨", "pdayoc2"]])`;
ooKey.mainscrudf2.caption = "銷售報表";
ooKey.mainscrudf2.visible = true;

ooKey.pcmd3 = `popupMenu([
    ["期間收款明細", "pdayci"],
    ["客戶應收對帳總表", "ptctmde"],
    ["應收帳款統計表", "ptctmde1"],
    ["期間應收帳款明細", "ptctmde2"],
    ["期間客戶應收對帳單", "pctmded"],
    ["帳款信封", "penvelop"]])`;
ooKey.mainscrudf3.caption = "應收報表";
ooKey.mainscrudf3.visible = true;

ooKey.pcmd4 = `popupMenu([
    ["期間廠商採購明細", "pdayprepo"],
    ["貨品存貨進銷存明細", "pmonthg"]])`;
ooKey.mainscrudf4.caption = "採購庫存報表";
ooKey.mainscrudf4.visible = true;

ooKey.pcmd5 = `popupMenu([
    ["傳票分錄", "model"],
    ["客戶科目設定", "ctmitem"],
    ["廠商科目設定", "supitem"]])`;
ooKey.mainscrudf5.caption = "轉帳設定";
ooKey.mainscrudf5.visible = true;

ooKey.pcmd6 = `popupMenu([
    ["庫存總值建立", "totst"],
    ["期末結轉開帳", "trans"],
    ["連續傳票列印", "ppriacc"],
    ["連續分類明細帳", "pditem1"],
    ["會計總帳匯入", "accin"]])`;
ooKey.mainscrudf6.caption = "總帳作業";
ooKey.mainscrudf6.visible = true;

ooKey.pcmd7 = `showMenu("gamenu2")`;
ooKey.mainscrudf7.caption = "資產負債表";
ooKey.mainscrudf7.visible = true;
