# 项目任务书。每个 {书签} 是导出时填写的位置；[1..15] 表示该行按编号重复，# 代表编号。
@title Velmora市Sorvane计划项目任务书
> 版本号：{Version}
> 项目编号：{acceptID}
= Velmora市Sorvane计划
= 项目任务书

[w=1:3] | 项目名称 | {title1} |
| 承担单位（盖章） | {unit} |
| 通讯地址 | {address1} |
| 开户单位 | {unitname} |
| 开户银行 | {bank0} |
| 银行账号 | {bankID0} |
| 主管部门 | {chargedept} |
| 主管部门地址 | {chargeaddress} |

^ Velmora市科学技术委员会 制
---
为保证“{title3}”项目的顺利实施，甲方（Velmora市科学技术委员会）与乙方（项目承担单位）经协商，签订本任务书，共同遵守。
== 一、项目基本情况
[w=1:4] | 项目名称 | {title2} |
[w=2:3:2:3] | 项目类别 | {kind} | 研究阶段 | {phase} |
| 起止年限 | {beginandenddate} | 优势领域 | {advantage} |
| 技术领域 | {techniquefield} | 所属领域 | {domain} |
| 技术来源 | {technicorigin} | 是否合作 | {corperate} |
| 前期资助 | {prophaseimburse} | 是否出口创汇 | {export} |

== 二、项目负责人情况
[w=2:3:2:3:2:3] | 姓名 | {applyer} | 学位 | {degree} | 职称 | {ards} |
| 所学专业 | {majorfield} | 毕业院校 | {degreecollege} | 留学国别 | {abroadcountry} |
| 出国时间 | {godate} | 回国时间 | {backdate} | 其他 | {otheritem} |
| 身份证号 | {IDcard} | 单位电话 | {unitphone} | 手机 | {mobile} |
| 电子邮箱 | {email} | 通讯地址 | {address2} | 邮政编码 | {postcode} |

== 三、项目组主要成员
| 序号 | 姓名 | 性别 | 年龄 | 工作单位 | 身份证号 | 学位 | 职称 |
[1..15] | # | {tname#} | {tsex#} | {told#} | {tunit#} | {tidcard#} | {tdegree#} | {tards#} |

[w=2:3:2:3] | 总人数 | {totalnum} | 留学回国人数 | {abroadnum} |
| 高级职称 | {fullhigh} | 副高级职称 | {halfhigh} |
| 中级职称 | {mid} | 初级职称 | {low} |
| 其他人员 | {other} | 博士 | {doctor} |
| 硕士 | {master} | 在读博士 | {ondoctor} |
| 在读硕士 | {onmaster} | | |
---
== 四、承担单位情况
[w=2:3:2:3] | 开户银行 | {bank} | 银行账号 | {bankID} |
| 法人代表 | {faren} | 单位性质 | {unitproperty} |
| 是否事业单位 | {institution} | 企业类型 | {corporationtypes} |
| 主管单位 | {chargeunit} | 隶属关系 | {system} |
| 第二承担单位 | {secondunit} | 承担的工作 | {secondwork} |
| 第三承担单位 | {thirdunit} | 承担的工作 | {thirdwork} |

== 五、承担单位声明
{declare}
== 六、项目主要研究内容
{content}
== 七、进度安排
{plan}
== 八、预期效益
{benefit}
== 九、研究目标及考核指标
{studyAim}

申请专利共{number1}项，其中：国内专利{number3}项、国外专利{number4}项；发表论文共{number6}篇，其中：国内刊物{number8}篇、国外刊物{number7}篇；版权著作权{number5}项；预计销售收入{number9}万元，利税合计{number10}万元，创汇{number11}万美元。
---
== 十、经费预算
> 单位：万元
| 序号 | 预算金额 | {aunit} 年 | {bunit} 年 | {cunit} 年 | {dunit} 年 |
[1..8] | # | {budgetsum#} | {aunit#} | {bunit#} | {cunit#} | {dunit#} |

| 支出科目 | 预算金额 | 其中市财政拨款 |
| 支出合计 | {budgetmoney1} | {finance1} |
| 人员费 | {budgetmoney2} | {finance2} |
| 设备费 | {budgetmoney3} | {finance3} |
| 能源材料费 | {budgetmoney4} | {finance4} |
| 试验外协费 | {budgetmoney5} | {finance5} |
| 租赁费 | {budgetmoney6} | {finance6} |
| 差旅费 | {budgetmoney7} | {finance7} |
| 会议费 | {budgetmoney8} | {finance8} |
| 国际科技合作经费 | {budgetmoney9} | {finance9} |
| 期初运行费 | {budgetmoney10} | {finance10} |
| 贷款贴息费 | {budgetmoney11} | {finance11} |
| 管理费 | {budgetmoney12} | {finance12} |
| 信息费 | {budgetmoney13} | {finance13} |
| 其它费用 | {budgetmoney14} | {finance14} |

[w=1:3] | 特别说明 | {especialshow} |

== 十一、预期研究成果
| 成果形式 | 类型数 | 数量 | 主要内容 |
| 样品 | {samplekind} | {samplenum} | {samplecontent} |
| 样机 | {swatchkind} | {swatchnum} | {swatchcontent} |
| 商品 | {commkind} | {commnum} | {commcontent} |
| 新工艺、新方法 | | {waynum} | {waycontent} |

| 专利 | 申请数 | 授权数 |
| 发明专利 | {patentA10} | {patentG10} |
| 实用新型专利 | {patentA20} | {patentG20} |
| 外观设计专利 | {patentA30} | {patentG30} |

| 论文 | 篇数 | 学科 |
| 一般刊物 | {normalmag} | {normalsubject} |
| 核心刊物 | {coremag} | {coresubject} |

| 被收录篇数 | SCI | {SCInum} | EI | {EInum} | ISTP | {ISTPnum} |
| 培养人才 | 博士后 | {plantpostdoctor2} | 博士 | {plantdoctor2} | 硕士 | {plantmaster2} |

申请专利共{EDnumber01}项，其中：国内专利{EDnumber03}项、国外专利{EDnumber04}项；发表论文共{EDnumber06}篇，其中：国内刊物{EDnumber08}篇、国外刊物{EDnumber07}篇；版权著作权{EDnumber05}项；预计销售收入{EDnumber09}万元，利税合计{EDnumber010}万元，创汇{EDnumber011}万美元。
== 十二、其他条款
**补充条款：**
{supply}
**双方约定：**
{term}
**附件：**
{accessory}

| 甲方（盖章）：Velmora市科学技术委员会 | 乙方（盖章）： |
| 代表人签字： | 项目负责人签字： |
| 日期： | 日期： |
