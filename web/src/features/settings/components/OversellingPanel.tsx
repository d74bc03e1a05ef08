import { useState } from 'react';
import type { Business } from '@/services/catalog/catalog-lists';
import { toggleOverselling } from '@/services/settings/business-settings';
import { Switch } from '@/ui/switch';
import { toast } from '@/lib/toast/toast-queue';
import { failureSentence } from '@/lib/errors/error-text';

/**
 * "Habilitación de Sobre-stock". The call flips the switch on the back office,
 * so the switch stays disabled until the business is read again: a second
 * click while the first runs would flip it back. A read of the business that
 * this switch did not start (a screen opened again) leaves it usable: a toggle
 * meanwhile reads the business afresh after its call all the same.
 */
export function OversellingPanel({ business, refetch }: { business: Business; refetch: () => Promise<unknown> }) {
  const [toggling, setToggling] = useState(false);
  const allowed = business.business_configs?.[0]?.allowOverselling === true;

  async function toggle() {
    if (toggling) return;
    setToggling(true);
    try {
      await toggleOverselling(business.id);
      toast({ title: 'Información actualizada', description: 'La información sobre sobre-stock se actualizó correctamente.', variant: 'success', duration: 5000 });
    } catch (error) {
      console.error('Overselling toggle failed:', error);
      toast({ title: 'Error', description: failureSentence('Ocurrió un error al actualizar la información.', error), variant: 'destructive' });
    } finally {
      await refetch().catch(() => undefined);
      setToggling(false);
    }
  }

  return (
    <div className="grid gap-2">
      <h3 className="font-medium">Habilitación de Sobre-stock</h3>
      <label className="flex items-center gap-3 text-sm">
        <Switch checked={allowed} disabled={toggling} onCheckedChange={() => void toggle()} data-testid="overselling-switch" />
        {allowed ? 'Deshabilitar' : 'Habilitar'} sobre-stock
      </label>
    </div>
  );
}
