// 資料匯出程式(JavaScript):按「資料匯出」時執行。
//   rows       報表的每一筆資料,例如 rows[0].ctmno
//   fields     每個欄位的 name(名稱)與 title(標題)
//   variables  列印條件與公司資料,例如 variables._xTitle
//   showSheet(表格)  存成 Excel 檔並開啟;表格的第一列是標題
//
// 只要部分欄位時,把下面的 columns 改成像這樣:
//   var columns = [{name: "ctmno", title: "客戶代號"}, {name: "ctmname", title: "客戶名稱"}];
var columns = fields;

var table = [columns.map(column => column.title)];
for (const row of rows)
    table.push(columns.map(column => row[column.name]));
showSheet(table);
