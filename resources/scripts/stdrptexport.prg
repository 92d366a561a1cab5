// 資料匯出程式(JavaScript):按「資料匯出」時執行。
//   rows       報表的每一筆資料,例如 rows[0].ctmno
//   fields     每個欄位的 name(名稱)與 title(標題)
//   variables  列印條件與公司資料,例如 variables._xTitle
//   showSheet(表格)  存成 Excel 檔並開啟;表格的第一列是標題
//
// 只要部分欄位時,把下面的 columns 改成像這樣:
//   var columns = [{name: "ctmno", title: "客戶代號"}, {name: "ctmname", title: "客戶名稱"}];
//
// 要有標題、小計與總計的報表,改用 eprint;每欄是「型態,小數,寬度,字型,字級,間距,標題,內容」:
//   eprint({cFunction: "客戶一覽", cHead: ["列印條件"], cSubmark: 1, cSubtotprg: "*", cEndprg: "*",
//           cFldtype: ["C,0,12  ,21,10,01,類別,kindno", "S,0,12  ,21,10,01,金額,amount"],
//           cListprg: list => { if (list.row.amount < 0) list.listdata([{}, {value: "退貨"}], 0); }});
// 其中 cTitleprg、cHeadprg、cPlistprg、cListprg、cSubtotprg、cEndprg 等都可以是自己的函式。
var columns = fields;

var table = [columns.map(column => column.title)];
for (const row of rows)
    table.push(columns.map(column => row[column.name]));
showSheet(table);
