// "/clientes/deuda-inicial/agregar" and "/compras/deuda-inicial/agregar": one
// page, each side giving its form (a client and an amount; a supplier, a shop
// and an amount).

import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { debtCrumbs, debtSides, type DebtSide } from '../logic/debt-sides';
import { ClientDebtForm } from './ClientDebtForm';
import { SupplierDebtForm } from './SupplierDebtForm';

export function AddInitialDebtPage({ side }: { side: DebtSide }) {
  return (
    <div className="mx-auto grid max-w-4xl gap-4 p-6">
      <Breadcrumbs items={debtCrumbs(side, true)} />
      <PageHeader title="Agregar deuda inicial" subtitle={debtSides[side].addSubtitle} />
      {side === 'client' ? <ClientDebtForm /> : <SupplierDebtForm />}
    </div>
  );
}

export const AddClientInitialDebtPage = () => <AddInitialDebtPage side="client" />;
export const AddSupplierInitialDebtPage = () => <AddInitialDebtPage side="supplier" />;
