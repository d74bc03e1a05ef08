// "Deshabilitar" / "Habilitar" a retail list or plan, after a confirmation.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import type { RetailList, RetailPlan } from '@/domain/sales/pricing-records';
import { parsePercent } from '@/lib/format/percent';
import { queryKeys } from '@/lib/query-keys';
import { toggleRetailList, toggleRetailPlan } from '@/services/pricing/pricing-calls';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { toast } from '@/ui/toast/use-toast';
import { ruleTexts, type RuleKind } from '../logic/rule-texts';

export function ToggleRuleButton({ kind, rule }: { kind: RuleKind; rule: RetailList | RetailPlan }) {
  const texts = ruleTexts[kind];
  const [open, setOpen] = useState(false);
  const [busy, setBusy] = useState(false);
  const queryClient = useQueryClient();
  const active = rule.isActive;
  const run = async () => {
    if (busy) return;
    setBusy(true);
    try {
      const stored = { id: rule.id, name: rule.name, isActive: rule.isActive, type: rule.type, rate: parsePercent(rule.rate, 0) };
      await (kind === 'list' ? toggleRetailList(stored) : toggleRetailPlan(stored));
      toast({ title: texts.toggledTitle(active), description: texts.toggledText(active, rule.name), variant: 'success' });
      setOpen(false);
      await queryClient.invalidateQueries({ queryKey: [kind === 'list' ? queryKeys.listas : queryKeys.planes] });
    } catch {
      toast({ title: 'Error!', description: texts.toggleFailure(active), variant: 'destructive' });
    } finally {
      setBusy(false);
    }
  };
  return (
    <>
      <Button variant={active ? 'destructive' : 'success'} size="sm" onClick={() => setOpen(true)}>
        {active ? 'Deshabilitar' : 'Habilitar'}
      </Button>
      <ConfirmDialog
        open={open}
        onOpenChange={setOpen}
        title={texts.toggleTitle(active)}
        description={texts.toggleQuestion(active, rule.name)}
        confirmText={active ? 'Deshabilitar' : 'Habilitar'}
        confirmVariant={active ? 'destructive' : 'success'}
        loading={busy}
        onConfirm={run}
      />
    </>
  );
}
