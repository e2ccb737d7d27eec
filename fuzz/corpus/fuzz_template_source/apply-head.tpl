# 青年项目申请书。每个 {书签} 是导出时填写的位置；[1..15] 表示该行按编号重复，# 代表编号。
@title Velmora市Sorvane计划项目申请书（青年项目）
[pt=12] > 版本号：{Version}
[pt=12] > 受理编号：{acceptID}
[sp=1200 pt=22] = Velmora市Sorvane计划
[pt=36] = 项目申请书
[pt=16] ^ （{kind1}）

[lines pt=14 h=520] | 指南代码 | {guideID1} |
| 项目名称 | {title1} |
| 项目负责人 | {applyer1} |
| 申请单位（盖章） | {unit} |
| 通讯地址 | {address} |
| 邮政编码 | {postcode} |
| 联系电话 | {telephone} |
| 合作单位 | {counit} |
| 主管部门 | {chargedept} |
| 开户单位 | {unit1} |
| 开户银行 | {bank3} |
| 银行账号 | {bankid3} |
| 申请日期 | {applydate} |

@foot [pt=16] ^ Velmora市科学技术委员会 制
@foot [pt=14] ^ 二〇一四年印制
