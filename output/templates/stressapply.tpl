# 重点项目申请书。每个 {书签} 是导出时填写的位置；[1..15] 表示该行按编号重复，# 代表编号。
@title Velmora市Sorvane计划项目申请书（重点项目）
[pt=12] > 受理编号：{acceptID}
[sp=1500 pt=22] = Velmora市Sorvane计划
[pt=36] = 项目申请书
[pt=16] ^ （{kind1}）

[lines pt=14 h=520] | 指南代码 | {guideID1} |
| 项目名称 | {title1} |
| 项目负责人 | {applyer1} |
| 申请单位（盖章） | {unit} |
| 通讯地址 | {address} |
| 邮政编码 | {postcode} |
| 联系电话 | {telephone} |
| 主管部门 | {chargedept} |
| 开户单位 | {unit1} |
| 开户银行 | {bank3} |
| 银行账号 | {bankid3} |
| 申请日期 | {applydate} |

@foot [pt=16] ^ Velmora市科学技术委员会 制
@foot [pt=14] ^ 二〇一四年印制
---
= 填报说明
1．本申请书由申请人用本计划的数据填报程序填写，打印后签字并加盖申请单位公章，与电子文档一并报送。
2．申请书各栏目应如实、完整填写；没有内容的栏目填“无”。金额单位为万元，保留两位小数。
3．项目类别、指南代码和学科代码按当年项目指南和国家标准学科分类代码填写。
4．第四至第六项（立项依据、研究内容、研究方法和技术路线）在附件文档中填写，导出时一并编入本申请书。
5．项目组主要成员不包括项目负责人；成员须本人同意参加，外国籍人员在护照号前加“A”。
6．经费预算须与研究内容相符，其中市财政拨款部分的管理费不得超过拨款额的百分之五。
7．申请人承诺、申请单位意见和主管部门推荐意见须分别由本人签字、单位盖章，缺一不予受理。
8．申请书用A4纸双面打印，左侧装订；附件按第十六项所列目录的顺序装订在申请书之后。
+++
== 一、基本信息
=== （一）项目基本情况
| 项目名称 | {title2} |
| 项目类别 | {kind2} | 项目现处阶段 | {phase} |
| 起止年月 | {begindate} | 项目主要优势 | {mainadvantage} |
| 技术领域 | {techdomain} | 应用产业领域 | {domain} |
| 技术来源 | {techOrigin} | 指南代码 | {EDguideID2} |
| 指南名称 | {EDguidename} |
| 所属学科 | {EDsubject1} | 学科代码 | {EDsubject1_code1} |
| 相关学科 | {EDsubject2} | 学科代码 | {EDsubject1_code2} |
| 前期资助情况 | {preimburse} |

=== （二）项目负责人情况
| 姓名 | {applyer2} | 性别 | {sex} |
| 年龄 | {applyerage} | 行政职务 | {duty} |
| 职称 | {ards} | 学位 | {degree} |
| 研究领域 | {majorfield} | 毕业院校 | {degreecollege} |
# 每次留学经历占一行，依次排列。
[1..1] | 留学国别 | {abroadcountry#} | 回国日期 | {comedate#} |
| 人才情况 | {otheritem} | 身份证号 | {IDcard} |
| 实验室电话 | {labphone} | 联系人电子邮箱 | {fax2} |
| 手机 | {mobile} | 电子邮箱 | {email} |

=== （三）申请单位情况
[w=20:30:22:28] | 开户银行 | {bank} | 银行账号 | {bankID} |
| 法定代表人 | {corporation} | 上级单位 | {chargeunit} |
| 注册地点 | {enroll} | 注册资金\n（万元） | > {enrollfund} |
| 总资产\n（万元） | > {totalfund} | 资产负债率\n（%） | > {fundpercent} |
| 上年营业收入\n（万元） | > {lastyearearning} | 上年净利润\n（万元） | > {lastyeargain} |
| 内设研发机构 | {researchinstitution} | 研发支出占营业\n收入比重（%） | > {researchpercent} |

=== （四）合作单位情况
[w=2:3] | 合作单位名称 | 合作单位承担的主要任务 |
[1..2] | {counitname#} | {cotask#} |

=== （五）项目概要
| 立项目的和意义 | {confirmaim} |
| 工作基础及已具备条件 | {baseandcondition} |
| 总体目标 | {totalaim} |
| 主要研究内容 | {content} |
| 成效展望 | {prebenefit} |
| 其它需要说明的情况 | {otherexplain} |
== 二、项目组主要成员（不包括项目负责人）
# 学位和职称同在一格（上下两行），工作单位才有一行写得下的宽度。
[w=474:1000:474:474:3000:1840:1300 pt=9] | 序号 | 姓名 | 性别 | 年龄 | 工作单位 | 身份证号 | 学位、职称 |
[1..15] | # | {tname#} | {tsex#} | ^ {tage#} | {tunit#} | {tidcard#} | {tdegree#}\n{tards#} |
[sample] | 15 | 欧阳晓明 | 男 | 32 | | 31010419820303202X | 博士学位\n助理研究员 |

| 总人数（含负责人） | > {totalnum} | 其中留学回国人数 | > {abroadnumber} |
| 按职称：正高级 | > {fullhigh} | 副高级 | > {halfhigh} |
| 中级 | > {mid} | 初级 | > {low} |
| 其他 | > {other} | 预计培养博士后 | > {postdoctor} |
| 预计培养博士生 | > {doctor} | 预计培养硕士生 | > {master} |
== 三、项目预算表
> 单位：万元
[head] | 经费来源 | 预算金额 | {aunit}年 | {bunit}年 | {cunit}年 | {dunit}年 |
| 来源合计 | > {budgetsum1} | > {aunit1} | > {bunit1} | > {cunit1} | > {dunit1} |
| 国家部委拨款 | > {budgetsum2} | > {aunit2} | > {bunit2} | > {cunit2} | > {dunit2} |
| 市财政拨款 | > {budgetsum3} | > {aunit3} | > {bunit3} | > {cunit3} | > {dunit3} |
| 区县财政配套 | > {budgetsum4} | > {aunit4} | > {bunit4} | > {cunit4} | > {dunit4} |
| 主管部门配套 | > {budgetsum5} | > {aunit5} | > {bunit5} | > {cunit5} | > {dunit5} |
| 单位自筹 | > {budgetsum6} | > {aunit6} | > {bunit6} | > {cunit6} | > {dunit6} |
| 银行贷款 | > {budgetsum7} | > {aunit7} | > {bunit7} | > {cunit7} | > {dunit7} |
| 其它 | > {budgetsum8} | > {aunit8} | > {bunit8} | > {cunit8} | > {dunit8} |

[head w=3:2:2:5] | 支出科目 | 预算金额 | 其中市财政拨款 | 计算依据 |
| 支出合计 | > {budgetmoney1} | > {finance1} | {computeby1} |
| 人员费 | > {budgetmoney2} | > {finance2} | {computeby2} |
| 设备费 | > {budgetmoney3} | > {finance3} | {computeby3} |
| 能源材料费 | > {budgetmoney4} | > {finance4} | {computeby4} |
| 试验外协费 | > {budgetmoney5} | > {finance5} | {computeby5} |
| 租赁费 | > {budgetmoney6} | > {finance6} | {computeby6} |
| 差旅费 | > {budgetmoney7} | > {finance7} | {computeby7} |
| 会议费 | > {budgetmoney8} | > {finance8} | {computeby8} |
| 国际科技合作经费 | > {budgetmoney9} | > {finance9} | {computeby9} |
| 期初运行费 | > {budgetmoney10} | > {finance10} | {computeby10} |
| 贷款贴息费 | > {budgetmoney11} | > {finance11} | {computeby11} |
| 管理费 | > {budgetmoney12} | > {finance12} | {computeby12} |
| 信息费 | > {budgetmoney13} | > {finance13} | {computeby13} |
| 其它费用 | > {budgetmoney14} | > {finance14} | {computeby14} |

| 特别说明 | {especiallyshow} |
=== 购置仪器设备及其他资产明细表
> 单位：万元
[w=7:25:6:6:7:11:12] | 序号 | 仪器设备及\n其他资产名称 | 单位 | 数量 | 单价 | 拨款资助资金 | 备注 |
[1..13] | ^ {equipID#} | {equipName#} | ^ {equipunit#} | > {equipnum#} | > {equipprice#} | > {equipfee#} | {equipremark#} |
| 合计 | | | | | > {equipfeetotal} | |
[sample] | 10 | | 台 | 10 | 0.8 | 1.6 | |

{wordinsert}
== 七、拟解决的关键性问题及实现方法
{keyproblem}
== 八、预期的研究成果形式
| 成果形式 | 总数量 | 主要内容 |
| 样品 | > {samplenum} | {samplecontent} |
| 样机 | > {swatchnum} | {swatchcontent} |
| 工艺技术 | > {commnum} | {commcontent} |
| 学术交流活动 | > {waynum} | {waycontent} |

| 专利 | 计划申请 | 计划获得 |
| 发明专利 | > {patentA1} | > {patentG1} |
| 实用新型专利 | > {patentA2} | > {patentG2} |
| 外观设计专利 | > {patentA3} | > {patentG3} |

| 论文 | 篇数 | 主题（或主要内容） |
| 一般期刊 | > {normalmag} | {normalsubject} |
| 核心期刊 | > {coremag} | {coresubject} |

| 预期收录（篇） | SCI | > {SCInum} | EI | > {EInum} | ISTP | > {ISTPnum} |
| 预计培养人才 | 博士后 | > {postdoctor1} | 博士生 | > {doctor1} | 硕士生 | > {master1} |

**成果汇总：**
| 样品数 | > {prenumber0} | 样机数 | > {prenumber1} |
| 国内专利 | > {prenumber3} | 国外专利 | > {prenumber4} |
| 版权著作权 | > {prenumber5} | 发表论文合计 | > {prenumber6} |
| 国外刊物论文 | > {prenumber7} | 国内刊物论文 | > {prenumber8} |

申请专利共{EDPreNumber1}项，其中：国内专利{EDPreNumber3}项、国外专利{EDPreNumber4}项；发表论文共{EDPreNumber6}篇，其中：国内刊物{EDPreNumber8}篇、国外刊物{EDPreNumber7}篇；版权著作权{EDPreNumber5}项；预计销售收入{EDPreNumber9}万元，利税合计{EDPreNumber10}万元，创汇{EDPreNumber11}万美元。
== 九、主要考核指标
**可获得的成果：**
{gainfruit}
**技术指标：**
{technictarget}
== 十、研究工作的进度安排（半年为一阶段）
{plan}
== 十一、研究特色与创新之处
{innovate}
== 十二、研究基础与工作条件
**与本项目有关的研究工作积累和已具备的研究基础：**
{foundation}
**已具备的实验条件，尚缺乏的实验条件和拟解决的途径：**
{condition}
== 十三、研究人员业务情况
{teamCondition}
== 十四、申请者承担Velmora市自然科学基金资助项目情况
[w=17:21:13:9:9:10:13 pt=9] | 项目编号 | 项目名称 | 起止年月 | 负责\n或参加 | 资助\n经费 | 项目\n状态 | 进展完成\n情况 |
[1..5] | {taskID#} | {tasktitle#} | {begindate#} | {ischarge#} | > {sustentfee#} | {state#} | {process#} |
[sample] | 12JCQNJC05600 | | 2012.04-2014.03 | 负责 | 80 | 已结题 | |

**简述正在承担研究项目的主要研究内容及进展情况：**
{Info}
== 十五、申请者正在承担的其他研究项目情况
[w=17:21:13:9:9:10:13 pt=9] | 项目来源 | 项目名称 | 起止年月 | 负责\n或参加 | 资助\n经费 | 项目\n状态 | 进展完成\n情况 |
[1..5] | {otasksource#} | {otasktitle#} | {obegindate#} | {oischarge#} | > {osustentfee#} | {ostate#} | {oprocess#} |
[sample] | | | 2013.01-2016.12 | 参加 | 80 | 执行中 | |

**简述正在承担研究项目的主要研究内容及进展情况：**
{oInfo}
== 十六、其它附件目录（附件按目录清单顺序装订）
[1..10 w=1:6] | 附件# | {annex#} |
= 申请人承诺与审核意见
[h=2200] | **申请人承诺与签字**\n本人承诺：申请书所填内容真实、准确，不存在弄虚作假和侵犯他人知识产权的行为。如获资助，将按照任务书的要求开展研究，按时报送有关材料，接受管理部门的检查与监督。 |
[join h=0] | > 申请人（签字）：　　　　　　　　　　\n> 年　　月　　日 |
[h=3000] | **申请单位意见（盖章）**\n< （对申请人的科研能力、工作条件、所填内容的真实性以及配套经费的落实情况签署意见） |
[join h=0] | > 单位负责人（签字）：　　　　　　　　（单位公章）\n> 年　　月　　日 |
[h=2800] | < **主管部门推荐意见** |
[join h=0] | > 负责人（签字）：　　　　　　　　（部门公章）\n> 年　　月　　日 |
