// "/precios/planes-mayoristas": the wholesale plans, searchable by name, one
// expandable card each with its clients, products per supplier and brands.

import { Pencil } from 'lucide-react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import type { WholesalePlan } from '@/domain/sales/pricing-records';
import { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { queryKeys } from '@/lib/query-keys';
import { toggleWholesalePlan } from '@/services/pricing/pricing-calls';
import { useWholesalePlans } from '@/services/pricing/pricing-reads';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { percentText, rateBadge } from '../logic/rate-rule-form';
import { linkedBuyers } from '../logic/rule-members';
import { planBrands, wholesaleCardProducts } from '../logic/wholesale-plan-form';
import { wholesaleTexts as texts } from '../logic/wholesale-texts';
import { nameContainsOperators, RuleListFrame } from './RuleListFrame';
import { RuleMembers } from './RuleMembers';
import { ToggleButton } from './ToggleRuleButton';

function PlanCard({ plan, canModify }: { plan: WholesalePlan; canModify: boolean }) {
  const navigate = useNavigate();
  const products = wholesaleCardProducts(plan);
  const brands = planBrands(plan);
  return (
    <AccordionItem value={plan.id} data-testid="wholesale-plan" className="rounded-lg border border-slate-200 bg-white px-4 shadow-sm dark:border-slate-800 dark:bg-slate-950">
      <AccordionTrigger>
        <span className="flex flex-1 items-center gap-3 text-left">
          <span className="text-base font-semibold">{plan.name}</span>
          <Badge variant="warning-outline">{rateBadge('increment', plan.rate)}</Badge>
          <Badge variant={plan.isActive ? 'success' : 'secondary'} className="mr-3 ml-auto">
            {plan.isActive ? 'Activa' : 'Inactiva'}
          </Badge>
        </span>
      </AccordionTrigger>
      <AccordionContent className="grid gap-4">
        <p>
          {texts.sentenceLead} {percentText(plan.rate)}% sobre el <strong>costo final</strong> {texts.sentenceTail}
        </p>
        <div className="grid gap-2">
          <p className="font-medium">{texts.clientsHeading}</p>
          <RuleMembers label="Clientes" members={linkedBuyers(plan.price_wholesaler_plan_buyers)} />
        </div>
        {products.length > 0 && (
          <div className="grid gap-2">
            <p className="font-medium">{texts.productsHeading}</p>
            <ul className="grid gap-1" aria-label="Productos">
              {products.map((row) => (
                <li key={row.key} className="flex items-center justify-between gap-3 rounded-md border border-slate-100 px-3 py-1.5 text-sm dark:border-slate-800">
                  <span>{row.text}</span>
                  <Badge variant="warning-outline">{rateBadge('increment', row.rate)}</Badge>
                </li>
              ))}
            </ul>
          </div>
        )}
        {brands.length > 0 && (
          <div className="grid gap-2">
            <p className="font-medium">{texts.brandsHeading}</p>
            <ul className="flex flex-wrap gap-2" aria-label="Marcas">
              {brands.map((brand) => (
                <li key={brand.id}>
                  <Badge variant="outline">{brand.name}</Badge>
                </li>
              ))}
            </ul>
          </div>
        )}
        {canModify && (
          <div className="flex justify-end gap-2">
            <Button variant="outline" size="sm" onClick={() => navigate(`${texts.path}/editar/${encodeURIComponent(plan.id)}`)}>
              <Pencil className="h-4 w-4" aria-hidden />
              Editar
            </Button>
            <ToggleButton texts={texts.toggle} name={plan.name} active={plan.isActive} toggle={() => toggleWholesalePlan(plan)} queryKey={queryKeys.planesMayoristas} />
          </div>
        )}
      </AccordionContent>
    </AccordionItem>
  );
}

export function WholesalePlansPage() {
  const { canModify } = useAccess(texts.accessKey);
  const search = useDebouncedSearch();
  const typed = search.debouncedValue.trim();
  const list = useWholesalePlans({ operators: nameContainsOperators(typed), extraKey: [typed] });
  return (
    <RuleListFrame texts={texts} canModify={canModify} search={search} list={list} info={{ title: texts.infoTitle, body: <p>{texts.info}</p> }}>
      <Accordion type="multiple" className="grid gap-2">
        {list.items.map((plan) => (
          <PlanCard key={plan.id} plan={plan} canModify={canModify} />
        ))}
      </Accordion>
    </RuleListFrame>
  );
}
