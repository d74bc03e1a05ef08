// "Facturación Electrónica" in the configuration page: the certificate, the
// points of sale and the end, as three numbered steps.

import { useQueryClient } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { useState } from 'react';
import { useAccess } from '@/app/access/use-access';
import { queryKeys } from '@/lib/query-keys';
import { useBusiness } from '@/services/catalog/catalog-lists';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { cn } from '@/ui/cn';
import { SpinnerBox } from '@/ui/feedback';
import { CertificateStep } from './CertificateStep';
import { PointsOfSaleStep } from './PointsOfSaleStep';
import { destinations } from '@/lib/destinations';

export function ElectronicInvoicingSetup() {
  const { isOwner } = useAccess('owner');
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const business = useBusiness({ enabled: isOwner });
  const [step, setStep] = useState(1);
  const row = business.items[0];
  if (!isOwner) return null;
  if (business.query.isLoading) return <SpinnerBox />;
  if (business.query.isError || !row) return <MessageAlert message="No se ha podido cargar la información. Por favor, intente más tarde." />;
  const refreshBusiness = () => queryClient.invalidateQueries({ queryKey: [queryKeys.business] });
  return (
    <div className="grid gap-4" data-testid="invoicing-setup">
      <ol className="flex items-center gap-2" aria-label="Pasos">
        {[1, 2, 3].map((number) => (
          <li key={number} className="flex items-center gap-2">
            <button
              type="button"
              aria-current={step === number ? 'step' : undefined}
              onClick={() => setStep(number)}
              className={cn('flex h-8 w-8 items-center justify-center rounded-full border text-sm font-semibold', step === number ? 'border-sky-600 bg-sky-600 text-white' : 'border-slate-300 text-slate-600')}
            >
              {number}
            </button>
            {number < 3 && <span className="h-px w-10 bg-slate-300" aria-hidden />}
          </li>
        ))}
      </ol>
      {step === 1 && <CertificateStep business={row} onCreated={() => void refreshBusiness().then(() => setStep(2))} onShowPoints={() => setStep(2)} />}
      {step === 2 && <PointsOfSaleStep business={row} onSaved={() => setStep(3)} />}
      {step === 3 && (
        <div className="grid justify-items-start gap-2">
          <h4 className="font-semibold">¡Configuración Completada!</h4>
          <p className="text-sm">Tu facturación electrónica ha sido configurada correctamente.</p>
          <Button onClick={() => navigate(destinations.ventasCrear.href())}>Crear Orden de Venta</Button>
        </div>
      )}
    </div>
  );
}
